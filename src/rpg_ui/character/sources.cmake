# Sources of src/rpg_ui/character: the character and item windows.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CharacterUiComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICraftItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UINpcDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UINpcDialogMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UINpcSellItem.cpp
)
