# Runs the headless client twice on a fresh data folder and reads its start-up stage lines:
# cmake -DPROGRAM=... -DFOLDER=... -P boot_stages.cmake. The first run creates its profile in
# slot 1 and the road loads it; the second, with another name, creates it on the profile screen.
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")

function(run_road profile expect)
  execute_process(COMMAND ${PROGRAM} --headless --frames 1 --profile ${profile} --data-dir ${FOLDER}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  set(all "${out}${err}")
  if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "expected exit 0, got '${rc}':\n${all}")
  endif()
  if(all MATCHES "AddressSanitizer|runtime error:|missed its budget|cannot be spawned|on map ''")
    message(FATAL_ERROR "unexpected output:\n${all}")
  endif()
  # One line per stage, in the road's order.
  set(stages "Boot: the launcher activated \"Intro\" after [0-9]+ frames \\(background loading at high priority: yes\\)"
    "Intro: the two start-up requests made 1 main-menu load"
    "Menu: version text \"TOLVANTER / VRIN / [^\"]+\""
    "Profile: '${profile}' ${expect}, main menu open with input enabled"
    "Open world: the open-world scene loaded after [0-9]+ frames \\(fog 250 to 950 m\\)"
    "Chunks: " "Play: " "Pointer: all 9 points over the open world reach the camera" "Pause: "
    "Menu again: back in the main menu after [0-9]+ frames, every chunk unloaded"
    "World again: the open-world scene loaded"
    "World again: the player's character is back after [0-9]+ frames")
  set(rest "${all}")
  foreach(stage IN LISTS stages)
    string(REGEX MATCH "${stage}" found "${rest}")
    if(NOT found)
      message(FATAL_ERROR "no line matching '${stage}' in its place:\n${all}")
    endif()
    string(FIND "${rest}" "${found}" at)
    string(LENGTH "${found}" length)
    math(EXPR from "${at} + ${length}")
    string(SUBSTRING "${rest}" ${from} -1 rest)
  endforeach()
endfunction()

run_road(Racer loaded)
run_road(Second created)
file(REMOVE_RECURSE "${FOLDER}")
