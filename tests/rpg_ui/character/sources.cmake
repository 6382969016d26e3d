list(APPEND GAME_TEST_SOURCES
  rpg_ui/character/AmountTextsTest.cpp
  rpg_ui/character/AttributesAndBuffsTest.cpp
  rpg_ui/character/CharacterSheetTest.cpp
  rpg_ui/character/CharacterTemplatesTest.cpp
  rpg_ui/character/CharacterViewsSessionTest.cpp
  rpg_ui/character/QuestViewsTest.cpp
  rpg_ui/character/SummonsTest.cpp
  rpg_ui/character/UINpcDialogTest.cpp
  rpg_ui/character/WardenOpenWorldTest.cpp
)
