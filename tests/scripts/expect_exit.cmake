# Runs a program and checks how it ends: cmake -DPROGRAM=... -DARGS="a|b" -DEXPECT_EXIT=refused|0
# -DEXPECT_OUTPUT=regex -P expect_exit.cmake. "refused" is an exit code from 1 to 125: the program
# said no, it did not crash (a signal or a sanitizer report fails the check).
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
set(all "${out}${err}")
if(EXPECT_EXIT STREQUAL "refused")
  if(NOT rc MATCHES "^[0-9]+$" OR rc EQUAL 0 OR rc GREATER 125)
    message(FATAL_ERROR "expected a refusal (exit 1..125), got '${rc}':\n${all}")
  endif()
elseif(NOT rc STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "expected exit ${EXPECT_EXIT}, got '${rc}':\n${all}")
endif()
if(all MATCHES "AddressSanitizer|runtime error:")
  message(FATAL_ERROR "sanitizer report:\n${all}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT all MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "output does not match '${EXPECT_OUTPUT}':\n${all}")
endif()
