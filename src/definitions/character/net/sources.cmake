# Sources of src/definitions/character/net the character network forms and replicated lists.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CharacterItemNetForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterNetForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemKindLookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterDataNetForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncListCharacterTimers.cpp
)
