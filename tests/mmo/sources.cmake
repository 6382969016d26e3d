# Tests of src/mmo.
list(APPEND GAME_TEST_SOURCES
  mmo/AccountStoreContractTest.cpp
  mmo/AccountsTest.cpp
  mmo/central/CentralServerTest.cpp
  mmo/messages/MmoMessagesTest.cpp
  mmo/messages/AppServerRegisterHashTest.cpp
  mmo/client/MMOClientInstanceTest.cpp
  mmo/screens/MmoScreensTest.cpp
  mmo/servers/CentralAppServerRegisterTest.cpp
  mmo/servers/MapNetworkManagerTest.cpp
)
