# Sources of src/definitions/save save-file adapters, character, storage and world save files.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BuildingSaveDataExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterElementSurrogates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterFileCursorReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterSaveSurrogates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuardedSaveFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterSaveFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterSerializationSurrogate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFileNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageCharacterItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageSaveData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageSaveSurrogates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnreadableSaveFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueTypeSurrogates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldSaveData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldSaveSurrogates.cpp
)
