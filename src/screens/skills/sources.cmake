# Sources of src/screens/skills: the skill card, its requirement, the skill window and the recipe
# list.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SkillsComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterSkills.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICraftItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UISkillRequirement.cpp
)
