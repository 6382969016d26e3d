list(APPEND GAME_TEST_SOURCES
  rpg_ui/kit/UISelectionManagerTest.cpp
)
