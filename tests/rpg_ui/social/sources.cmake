list(APPEND GAME_TEST_SOURCES
  rpg_ui/social/ChatWindowTest.cpp
)
