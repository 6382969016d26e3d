# Sources of src/data: game-data records, registries and the game's own records.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/core/BaseGameData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/GameDataKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/GameDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/GameEntityTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/GameInstance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/GameRegistries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/ResourcesFolderGameDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game/HeadlessGameStart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game/LocationsManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game/ReferenceManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/items/ItemTypeDefaults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loaders/AddressableHolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loaders/AddressableSceneHolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loaders/FormatGameTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loaders/ResourcesHolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stats/AttributeExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stats/BuffExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stats/CharacterStats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stats/CharacterStatsText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stats/DamageElement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stats/GameDataHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stats/GameDataMigration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/world/BaseNpcDialog.cpp
)
