# Installs the build into a fresh prefix, builds the consumer against it and
# runs it, then builds the plain-Qt example from the prefix too.
file(REMOVE_RECURSE ${WORK_DIR})

# Runs the command after What, failing with "What failed" when it fails.
function(step What)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE Result OUTPUT_VARIABLE Output)
  message(STATUS "${Output}")
  if(Result)
    message(FATAL_ERROR "${What} failed: ${Result}")
  endif()
endfunction()

set(Flags "")
if(SANITIZE)
  set(Flags "-fsanitize=address,undefined")
endif()
# Configures and builds the project in Source against the prefix, in Build.
function(build_against_prefix Name Source Build)
  step("configuring the ${Name}" ${CMAKE_COMMAND} -S ${Source} -B ${Build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
       -DCMAKE_CXX_FLAGS=${Flags} -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix)
  step("building the ${Name}" ${CMAKE_COMMAND} --build ${Build})
endfunction()

step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
build_against_prefix(consumer ${SOURCE_DIR} ${WORK_DIR}/build)
step("the consumer" ${WORK_DIR}/build/consumer)

if(EXAMPLE_DIR)
  if(NOT EXISTS ${WORK_DIR}/prefix/${LIBDIR}/qt6/plugins/designer/liborvel_panel_designer.so)
    message(FATAL_ERROR "the Designer plugin is not installed under ${LIBDIR}/qt6/plugins/designer")
  endif()
  build_against_prefix(example ${EXAMPLE_DIR} ${WORK_DIR}/example)
endif()
