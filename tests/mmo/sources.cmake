# Tests of src/mmo.
list(APPEND GAME_TEST_SOURCES
  mmo/AccountStoreContractTest.cpp
  mmo/AccountsTest.cpp
  mmo/central/CentralServerTest.cpp
  mmo/central/ChatTicketBookTest.cpp
  mmo/messages/MmoMessagesTest.cpp
  mmo/messages/AppServerRegisterHashTest.cpp
  mmo/client/MMOClientInstanceTest.cpp
  mmo/screens/MmoScreensTest.cpp
  mmo/screens/MmoScreensRealCentralTest.cpp
  mmo/servers/CentralAppServerRegisterTest.cpp
  mmo/servers/ConfigReaderTest.cpp
  mmo/servers/MMOServerInstanceTest.cpp
  mmo/servers/ServerStartOptionsTest.cpp
  mmo/servers/ChatRelayTablesTest.cpp
  mmo/servers/ChatRelayTest.cpp
  mmo/servers/ChatRoleTest.cpp
)
