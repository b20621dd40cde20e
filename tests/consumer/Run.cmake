# Installs the build into a fresh prefix, builds the consumer against it and
# runs it, then builds the plain-Qt example from the prefix too.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                RESULT_VARIABLE Result)
if(Result)
  message(FATAL_ERROR "install failed")
endif()
set(Flags "")
if(SANITIZE)
  set(Flags "-fsanitize=address,undefined")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_CXX_FLAGS=${Flags}
                        -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix RESULT_VARIABLE Result)
if(Result)
  message(FATAL_ERROR "configuring the consumer failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build RESULT_VARIABLE Result)
if(Result)
  message(FATAL_ERROR "building the consumer failed")
endif()
execute_process(COMMAND ${WORK_DIR}/build/consumer RESULT_VARIABLE Result OUTPUT_VARIABLE Output)
message(STATUS "${Output}")
if(Result)
  message(FATAL_ERROR "the consumer failed: ${Result}")
endif()

if(EXAMPLE_DIR)
  if(NOT EXISTS ${WORK_DIR}/prefix/${LIBDIR}/qt6/plugins/designer/liborvel_panel_designer.so)
    message(FATAL_ERROR "the Designer plugin is not installed under ${LIBDIR}/qt6/plugins/designer")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${EXAMPLE_DIR} -B ${WORK_DIR}/example -G ${GENERATOR}
                          -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_CXX_FLAGS=${Flags}
                          -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix RESULT_VARIABLE Result)
  if(Result)
    message(FATAL_ERROR "configuring the example failed")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/example RESULT_VARIABLE Result)
  if(Result)
    message(FATAL_ERROR "building the example failed")
  endif()
endif()
