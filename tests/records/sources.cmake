list(APPEND GAME_TEST_SOURCES
  records/ComponentCollectorTest.cpp
  records/DevExtUtilsTest.cpp
  records/GenericUtilsTest.cpp
  records/SceneReferencesTest.cpp
)

# Tests of the concern folders: tests/records/<sub>/sources.cmake lists `records/<sub>/FooTest.cpp`.
foreach(sub character save utils)
  include(${CMAKE_CURRENT_LIST_DIR}/${sub}/sources.cmake OPTIONAL)
endforeach()
