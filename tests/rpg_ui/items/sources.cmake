list(APPEND GAME_TEST_SOURCES
  rpg_ui/items/ItemCardTest.cpp
)
