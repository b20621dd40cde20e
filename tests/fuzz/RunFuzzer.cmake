# Runs the fuzzer for SECONDS on a fresh copy of the seeds in WORK, so the
# seeds in the source tree stay as they are; fails on whatever it finds.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
file(GLOB Seeds ${SEEDS}/* ${DEMO}/*.form)
file(COPY ${Seeds} DESTINATION ${WORK}/corpus)
execute_process(COMMAND ${FUZZER} ${WORK}/corpus -dict=${DICT} -max_total_time=${SECONDS} -timeout=10
                        -artifact_prefix=${WORK}/
                RESULT_VARIABLE Result)
if(NOT Result EQUAL 0)
  message(FATAL_ERROR "the fuzzer stopped with ${Result}; the input is in ${WORK}")
endif()
