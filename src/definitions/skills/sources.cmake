# Sources of src/definitions/skills.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AreaSkillApply.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AreaSkillControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseAreaSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameplayRule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseSkillChecks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefaultGameplayRule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefaultGameplayRuleCombat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefaultGameplayRuleRecovery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefaultGameplayRuleRewards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuildSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimpleAreaAttackSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimpleAreaBuffSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimpleResurrectionSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillApply.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillDataKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillValidation.cpp
)
