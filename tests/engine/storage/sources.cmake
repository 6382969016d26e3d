list(APPEND ENGINE_TEST_SOURCES
  storage/HostileSaveStreamTest.cpp
  storage/PersistentDataFolderTest.cpp
  storage/PreferenceStoreTest.cpp
  storage/SaveCursorTest.cpp
  storage/SaveRecordKeysTest.cpp
  storage/SaveSerializerTest.cpp
  storage/SaveStreamTest.cpp
  storage/StaleTemporaryFilesTest.cpp
)
