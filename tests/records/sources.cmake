list(APPEND GAME_TEST_SOURCES
  records/ComponentCollectorTest.cpp
  records/DevExtUtilsTest.cpp
  records/GenericUtilsTest.cpp
  records/SceneReferencesTest.cpp
)
