# Sources of src/entities/npc: NPCs with their quest list and quest indicator.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameNpcEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NpcEntityKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NpcQuestIndicator.cpp
)
