# Tests of src/records/save.
list(APPEND GAME_TEST_SOURCES
  records/save/CharacterSaveFilesTest.cpp
  records/save/HostileSaveFilesTest.cpp
  records/save/SaveFileNamesTest.cpp
  records/save/SaveListAndValueTypesTest.cpp
  records/save/StorageSaveDataTest.cpp
  records/save/WorldSaveDataTest.cpp
)
