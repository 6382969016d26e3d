list(APPEND GAME_TEST_SOURCES
  net/grid/CellCoverTest.cpp
  net/grid/ShapesTest.cpp
  net/grid/GridQueriesTest.cpp
  net/grid/DynamicStaticGridTest.cpp
  net/grid/CircleBatchTest.cpp
  net/interest/GridInterestTest.cpp
  net/interest/GridManagerTest.cpp
  net/lan/DiscoveryDataTest.cpp
  net/lan/LanSessionTest.cpp
  net/lan/SinglePlayerSessionTest.cpp
  net/lan/SpawnSequenceTest.cpp
  net/lan/WorldServicesTest.cpp
  net/manager/ClientHandlersTest.cpp
  net/manager/RegistriesTest.cpp
  net/messages/GameMessagesTest.cpp
  net/social/SocialRecordsTest.cpp
)
