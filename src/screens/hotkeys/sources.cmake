# Sources of src/screens/hotkeys: the hotkey slots with their drop, drag and aim handlers, the
# hotkey bar with the shared aim state, and the hotkey assigner.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HotkeysComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterHotkey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterHotkeyAssigner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterHotkeyDropHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterHotkeyJoystickEventHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterHotkeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterSkillDragHandler.cpp
)
