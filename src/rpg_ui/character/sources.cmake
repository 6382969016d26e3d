# Sources of src/rpg_ui/character: the character and item windows.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AmountTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterUiComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwningCharacterCaches.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIArmorAmounts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIAttributeAmounts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIBuff.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterAttribute.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterBuff.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterBuffs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterClass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterStats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterSummon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterSummons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICraftItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIDamageElementAmounts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIDamageElementInflictions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UINpcDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UINpcDialogMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UINpcSellItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIResistanceAmounts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UISingleAmounts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UISkillLevels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewIcons.cpp
)
