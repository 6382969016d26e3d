# Sources of src/definitions/character the character record interfaces, records, element records and
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CharacterAttribute.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterBuff.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterCacheMarks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterDataExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterHotkey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterItemRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterQuest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterRelatesDataExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterSkillUsage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterSummon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EquipWeapons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterDataExtension.cpp
)
