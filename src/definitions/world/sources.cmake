# Sources of src/definitions/world.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BaseMapInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseNpcDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HarvestableSpawnArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemDropSpawnArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MonsterSpawnArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NpcConversation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NpcDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NpcDialogBehaviour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NpcDialogConditions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NpcDialogGraph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Quest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafeArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldDataKinds.cpp
)
