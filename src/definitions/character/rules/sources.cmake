# Sources of src/definitions/character/rules derived stats, equipment sets, inventory and progression.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CharacterDataValidation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterInventoryExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterInventoryExtensionTakeOut.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterItemBonuses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterModelCopy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterStatsExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterStatsExtensionBuffs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterStatsExtensionEquipment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterStatsExtensionSets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterStatsTotals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewCharacterSetup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterProgression.cpp
)
