# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Runs FUZZER for SECONDS on a fresh copy of the seeds (SEEDS: a list of globs)
# in WORK, so the seeds in the source tree stay as they are; DICT is optional.
# Fails on whatever it finds.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
file(GLOB Seeds ${SEEDS})
if(Seeds)
  file(COPY ${Seeds} DESTINATION ${WORK}/corpus)
endif()
set(Options -max_total_time=${SECONDS} -timeout=10 -artifact_prefix=${WORK}/)
if(DICT)
  list(APPEND Options -dict=${DICT})
endif()
execute_process(COMMAND ${FUZZER} ${WORK}/corpus ${Options} RESULT_VARIABLE Result)
if(NOT Result EQUAL 0)
  message(FATAL_ERROR "the fuzzer stopped with ${Result}; the input is in ${WORK}")
endif()
