list(APPEND GAME_TEST_SOURCES
  rpg_ui/storage/NpcStorageSessionTest.cpp
  rpg_ui/storage/StorageWindowsTest.cpp
)
