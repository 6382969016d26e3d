# Sources of src/data/skills.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SkillDataKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefaultGameplayRule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillValidation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseAreaSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimpleAreaAttackSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimpleAreaBuffSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimpleResurrectionSkill.cpp
)
