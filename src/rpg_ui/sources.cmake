# Sources of src/rpg_ui: the RPG windows, one list per folder.
foreach(sub character)
  include(${CMAKE_CURRENT_LIST_DIR}/${sub}/sources.cmake OPTIONAL)
endforeach()
