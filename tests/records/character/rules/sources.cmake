list(APPEND GAME_TEST_SOURCES
  records/character/rules/CharacterAggregateTest.cpp
  records/character/rules/CharacterDataCacheTest.cpp
  records/character/rules/CharacterDataValidationTest.cpp
  records/character/rules/CharacterStatsTest.cpp
  records/character/rules/InventoryRulesTest.cpp
  records/character/rules/NewCharacterSetupTest.cpp
  records/character/rules/NewCharacterTestFixture.cpp
  records/character/rules/ProgressionTest.cpp
)
