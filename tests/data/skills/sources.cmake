list(APPEND GAME_TEST_SOURCES
  data/skills/SkillTest.cpp
  data/skills/GameplayRuleCombatTest.cpp
  data/skills/GameplayRuleRewardTest.cpp
  data/skills/GameplayRuleRecoveryTest.cpp
  data/skills/SkillValidationTest.cpp
  data/skills/SkillRelatedDataTest.cpp
  data/skills/AreaSkillTest.cpp
  data/skills/AreaSkillApplyTest.cpp
  data/skills/GuildSkillTest.cpp
  data/skills/SkillContentTest.cpp
  data/skills/SkillChecksTest.cpp
  data/skills/SkillApplyTest.cpp
  data/skills/GuildBehaviourTest.cpp
)
