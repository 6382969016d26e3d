list(APPEND GAME_TEST_SOURCES
  net/grid/CellCoverTest.cpp
  net/grid/ShapesTest.cpp
  net/grid/GridQueriesTest.cpp
  net/grid/DynamicStaticGridTest.cpp
  net/interest/GridInterestTest.cpp
  net/interest/GridManagerTest.cpp
)
