# Runs a program and checks how it ends: cmake -DPROGRAM=... -DARGS="a|b" -DEXPECT_EXIT=refused|0
# -DEXPECT_OUTPUT=regex -P expect_exit.cmake. "refused" is an exit code from 1 to 125: the program
# said no, it did not crash (a signal or a sanitizer report fails the check).
# -DDATA_FROM=dir -DDATA_AT=dir: the program runs on a fresh copy of a data folder, and
# -DEXPECT_FILES="a|b" names files that must be in the copy afterwards.
# -DDATA_HOME=dir: the program's user data folder lies in a fresh dir (XDG_DATA_HOME), never in
# the home folder of whoever runs the tests.
string(REPLACE "|" ";" args "${ARGS}")
if(DEFINED DATA_HOME)
  file(REMOVE_RECURSE "${DATA_HOME}")
  file(MAKE_DIRECTORY "${DATA_HOME}")
  set(ENV{XDG_DATA_HOME} "${DATA_HOME}")
endif()
if(DEFINED DATA_FROM)
  file(REMOVE_RECURSE "${DATA_AT}")
  file(COPY "${DATA_FROM}/" DESTINATION "${DATA_AT}")
endif()
# A whole headless road (a race, a drive home, a second world) takes about 35 s alone under the
# sanitizers and several times that on a loaded machine: the limit only catches a hang.
execute_process(COMMAND ${PROGRAM} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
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
if(DEFINED EXPECT_FILES)
  string(REPLACE "|" ";" files "${EXPECT_FILES}")
  foreach(name ${files})
    if(NOT EXISTS "${DATA_AT}/${name}")
      message(FATAL_ERROR "no file '${name}' in ${DATA_AT} afterwards:\n${all}")
    endif()
  endforeach()
endif()
