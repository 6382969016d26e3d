# Sources of src/rpg_ui/character: the character and item windows.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CharacterUiComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DropdownWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputFieldWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICraftItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UINpcDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UINpcDialogMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UINpcSellItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiTexts.cpp
)
