# Sources of src/definitions/stats.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AttributeExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseCharacter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BuffExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterAttributeRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterDataCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterDataCacheManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterStats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterStatsText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DamageElement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DamageInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DamageInfoLaunch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDataHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDataMigration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Harvestable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImpactEffects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MonsterCharacter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatsDataKinds.cpp
)
