list(APPEND GAME_TEST_SOURCES
  rpg_ui/character/UINpcDialogTest.cpp
)
