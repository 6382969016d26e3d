# Sources of src/rpg_ui/kit: the window kit of the RPG layer.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/UISelectionManager.cpp
)
