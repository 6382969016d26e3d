list(APPEND GAME_TEST_SOURCES
  rpg_ui/kit/InterfaceKitTest.cpp
  rpg_ui/kit/ListWindowTest.cpp
  rpg_ui/kit/SharedDialogsTest.cpp
  rpg_ui/kit/UIDataRecordsTest.cpp
  rpg_ui/kit/UIListTest.cpp
  rpg_ui/kit/UISelectionManagerTest.cpp
  rpg_ui/kit/UiComponentRegistersTest.cpp
  rpg_ui/kit/UiTextsTest.cpp
  rpg_ui/kit/WrappersTest.cpp
)
