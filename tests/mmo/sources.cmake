list(APPEND GAME_TEST_SOURCES
  mmo/messages/MmoMessagesTest.cpp
  mmo/messages/AppServerRegisterHashTest.cpp
)
