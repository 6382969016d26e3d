list(APPEND ENGINE_TEST_SOURCES
  storage/PersistentDataFolderTest.cpp
  storage/PreferenceStoreTest.cpp
  storage/SaveSerializerTest.cpp
  storage/SaveStreamTest.cpp
)
