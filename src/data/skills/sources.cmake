# Sources of src/data/skills.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SkillDataKinds.cpp
)
