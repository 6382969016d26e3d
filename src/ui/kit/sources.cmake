# Sources of src/ui/kit the window kit of the RPG layer.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DisconnectDialogReason.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DropdownWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlobalDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputFieldWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InterfaceItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenHistory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIDataRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIGageValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UISelectionManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIToggler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiTexts.cpp
)
