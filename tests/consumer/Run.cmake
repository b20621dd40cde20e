# Installs the build into a fresh prefix, builds the consumer against it, once
# with CMake and once from the pkg-config file alone, and runs both; then
# builds the plain-Qt example from the prefix too.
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

file(GLOB_RECURSE PcFile ${WORK_DIR}/prefix/*/orvelpanel.pc)
if(NOT PcFile)
  message(FATAL_ERROR "the install has no orvelpanel.pc")
endif()
get_filename_component(PcDir ${PcFile} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${PcDir})
find_program(PKG_CONFIG pkg-config REQUIRED)
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs orvelpanel OUTPUT_VARIABLE PcFlags
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE Result)
execute_process(COMMAND ${PKG_CONFIG} --variable=libdir orvelpanel OUTPUT_VARIABLE Libdir
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(Result OR NOT Libdir MATCHES "^${WORK_DIR}/prefix/")
  message(FATAL_ERROR "pkg-config gives no flags under the prefix: ${PcFlags} (libdir ${Libdir})")
endif()
separate_arguments(PcFlags UNIX_COMMAND "${PcFlags}")
step("building the consumer with pkg-config" ${CXX} -std=c++20 ${Flags} -o ${WORK_DIR}/consumer-pc
     ${SOURCE_DIR}/main.cpp ${PcFlags} -Wl,-rpath,${Libdir})
step("the pkg-config consumer" ${WORK_DIR}/consumer-pc)

if(EXAMPLE_DIR)
  if(DESIGNER_PLUGIN AND NOT EXISTS ${WORK_DIR}/prefix/${LIBDIR}/qt6/plugins/designer/${DESIGNER_PLUGIN})
    message(FATAL_ERROR "the Designer plugin is not installed under ${LIBDIR}/qt6/plugins/designer")
  endif()
  build_against_prefix(example ${EXAMPLE_DIR} ${WORK_DIR}/example)
endif()
