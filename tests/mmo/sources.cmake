list(APPEND GAME_TEST_SOURCES
  mmo/messages/MmoMessagesTest.cpp
  mmo/messages/AppServerRegisterHashTest.cpp
)
list(APPEND GAME_TEST_SOURCES
  mmo/client/MMOClientInstanceTest.cpp
)
list(APPEND GAME_TEST_SOURCES
  mmo/screens/MmoScreensTest.cpp
)
