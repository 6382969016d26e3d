list(APPEND GAME_TEST_SOURCES
  data/BuffTest.cpp
  data/CharacterStatsTest.cpp
  data/FormatGameTimeTest.cpp
  data/GameDataHelpersTest.cpp
  data/GameInstanceSettingsTest.cpp
  data/GameInstanceTest.cpp
  data/GameRecordsTest.cpp
  data/LeveledValuesTest.cpp
  data/LoadersTest.cpp
  data/LocationsManagerTest.cpp
  data/ShippedContentTest.cpp
)
