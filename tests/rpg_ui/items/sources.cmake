list(APPEND GAME_TEST_SOURCES
  rpg_ui/items/ItemCardTest.cpp
  rpg_ui/items/ItemDialogsSessionTest.cpp
  rpg_ui/items/ItemDialogsTest.cpp
  rpg_ui/items/ItemWindowsSessionTest.cpp
)
