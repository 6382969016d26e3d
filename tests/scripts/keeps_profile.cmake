# Runs the headless client twice with no data folder given, its user data folder in a fresh
# XDG_DATA_HOME: cmake -DPROGRAM=... -DDATA_HOME=... -P keeps_profile.cmake. The first run creates
# the profile there, the second loads it from there.
file(REMOVE_RECURSE "${DATA_HOME}")
file(MAKE_DIRECTORY "${DATA_HOME}")
set(ENV{XDG_DATA_HOME} "${DATA_HOME}")

function(run_client expect)
  execute_process(COMMAND ${PROGRAM} --headless --frames 2 --profile Racer
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  set(all "${out}${err}")
  if(NOT rc STREQUAL "0" OR all MATCHES "AddressSanitizer|runtime error:")
    message(FATAL_ERROR "expected a clean exit 0, got '${rc}':\n${all}")
  endif()
  if(NOT all MATCHES "Profile 'Racer' ${expect}: [^\n]*\\(data folder ${DATA_HOME}/roadhaven\\)")
    message(FATAL_ERROR "no line saying the profile was ${expect} in ${DATA_HOME}/roadhaven:\n${all}")
  endif()
endfunction()

run_client(created)
if(NOT EXISTS "${DATA_HOME}/roadhaven/preferences.db")
  message(FATAL_ERROR "no preferences.db in ${DATA_HOME}/roadhaven after the first run")
endif()
run_client(loaded)
