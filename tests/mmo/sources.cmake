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
  mmo/servers/MapPlayerAdmissionTest.cpp
  mmo/servers/MapChatLinkTest.cpp
  mmo/servers/MapNetworkManagerTest.cpp
  mmo/servers/MapWarpRolesTest.cpp
  mmo/servers/InstanceIdleWatchTest.cpp
  mmo/servers/InstanceEndTest.cpp
  mmo/servers/InstanceSpawnerChoiceTest.cpp
)

# The map spawner's tests start real children: a stand-in map server of their own and the
# project's server, found by the paths the build gives them.
list(APPEND GAME_TEST_SOURCES
  mmo/servers/MapSpawnArgumentsTest.cpp
  mmo/servers/MapSpawnNetworkManagerTest.cpp
  mmo/servers/MapSpawnRoleTest.cpp
  mmo/servers/BackEndProcessesTest.cpp
)
add_executable(fake-map-server mmo/servers/FakeMapServerMain.cpp)
set_source_files_properties(mmo/servers/MapSpawnNetworkManagerTest.cpp mmo/servers/MapSpawnRoleTest.cpp
  mmo/servers/MapSpawnArgumentsTest.cpp mmo/servers/BackEndProcessesTest.cpp PROPERTIES COMPILE_DEFINITIONS
  "ROADHAVEN_FAKE_MAP_SERVER=\"$<TARGET_FILE:fake-map-server>\";ROADHAVEN_SERVER_EXE=\"$<TARGET_FILE:roadhaven-server>\"")

# The headless multi-server client's run as a child of its own, against the back end the test
# holds (its map servers children of roadhaven-server).
list(APPEND GAME_TEST_SOURCES mmo/servers/MmoPasswordTest.cpp mmo/servers/HeadlessMmoClientProcessTest.cpp)
set_source_files_properties(mmo/servers/HeadlessMmoClientProcessTest.cpp PROPERTIES COMPILE_DEFINITIONS
  "ROADHAVEN_FAKE_MAP_SERVER=\"$<TARGET_FILE:fake-map-server>\";ROADHAVEN_SERVER_EXE=\"$<TARGET_FILE:roadhaven-server>\";ROADHAVEN_CLIENT_EXE=\"$<TARGET_FILE:roadhaven>\"")
