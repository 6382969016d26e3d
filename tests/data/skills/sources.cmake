list(APPEND GAME_TEST_SOURCES
  data/skills/SkillTest.cpp
  data/skills/SkillValidationTest.cpp
  data/skills/SkillRelatedDataTest.cpp
  data/skills/AreaSkillTest.cpp
  data/skills/GuildSkillTest.cpp
  data/skills/SkillContentTest.cpp
)
