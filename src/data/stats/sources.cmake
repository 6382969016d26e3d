# Sources of src/data/stats.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StatsDataKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AttributeExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BuffExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterStats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterStatsText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DamageElement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDataHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDataMigration.cpp
)
