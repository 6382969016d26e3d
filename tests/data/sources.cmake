list(APPEND GAME_TEST_SOURCES
  data/FormatGameTimeTest.cpp
  data/GameInstanceSettingsTest.cpp
  data/GameInstanceTest.cpp
  data/GameRecordsTest.cpp
  data/LoadersTest.cpp
  data/LocationsManagerTest.cpp
  data/ShippedContentTest.cpp
)
