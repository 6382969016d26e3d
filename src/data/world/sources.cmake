# Sources of src/data/world.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/WorldDataKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseNpcDialog.cpp
)
