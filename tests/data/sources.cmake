list(APPEND GAME_TEST_SOURCES
  data/BuffTest.cpp
  data/CharacterStatsTest.cpp
  data/EnumNamesTest.cpp
  data/FormatGameTimeTest.cpp
  data/GameMessageTest.cpp
  data/GameDataHelpersTest.cpp
  data/GameInstanceSettingsTest.cpp
  data/GameInstanceTest.cpp
  data/core/GMCommandsTest.cpp
  data/core/RegistryTest.cpp
  data/GameRecordsTest.cpp
  data/LeveledValuesTest.cpp
  data/LoadersTest.cpp
  data/ShippedContentTest.cpp
)

# Tests of the concern folders: tests/data/<sub>/sources.cmake lists `data/<sub>/FooTest.cpp`.
foreach(sub items skills stats world)
  include(${CMAKE_CURRENT_LIST_DIR}/${sub}/sources.cmake OPTIONAL)
endforeach()
