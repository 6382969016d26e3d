list(APPEND GAME_TEST_SOURCES
  data/stats/DamageInfoTest.cpp
  data/stats/DamageDeliveryTest.cpp
  data/stats/MonsterCharacterTest.cpp
  data/stats/MonsterRollsTest.cpp
  data/stats/HarvestableTest.cpp
  data/stats/PlayerCharacterTest.cpp
  data/stats/StatsContentTest.cpp
)
