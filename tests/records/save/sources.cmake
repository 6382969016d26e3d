# Tests of src/definitions/save.
list(APPEND GAME_TEST_SOURCES
  records/save/CharacterFileCursorReaderTest.cpp
  records/save/CharacterSaveFilesTest.cpp
  records/save/HostileSaveFilesTest.cpp
  records/save/SaveFileNamesTest.cpp
  records/save/SaveListAndValueTypesTest.cpp
  records/save/StorageSaveDataTest.cpp
  records/save/StoredSavesTest.cpp
  records/save/WorldSaveDataTest.cpp
)
# The cursor reader's test reads the character files shipped as fuzz seeds.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/CharacterFileCursorReaderTest.cpp PROPERTIES
  COMPILE_DEFINITIONS ROADHAVEN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
