list(APPEND GAME_TEST_SOURCES
  rpg_ui/character/UIListTest.cpp
  rpg_ui/character/UINpcDialogTest.cpp
  rpg_ui/character/UiComponentRegistersTest.cpp
)
