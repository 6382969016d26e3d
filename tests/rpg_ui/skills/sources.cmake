list(APPEND GAME_TEST_SOURCES
  rpg_ui/skills/HotkeySlotsTest.cpp
  rpg_ui/skills/SkillWindowsTest.cpp
  rpg_ui/skills/SkillsSessionTest.cpp
)
