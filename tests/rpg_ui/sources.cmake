# Tests of the RPG windows and their kit (src/screens, src/ui/kit): tests/rpg_ui/<sub>/sources.cmake lists `rpg_ui/<sub>/FooTest.cpp`.
foreach(sub character hud items kit lobby shop skills social storage)
  include(${CMAKE_CURRENT_LIST_DIR}/${sub}/sources.cmake OPTIONAL)
endforeach()
