# Sources of src/data/world.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/WorldDataKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseMapInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseNpcDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NpcDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NpcDialogGraph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Quest.cpp
)
