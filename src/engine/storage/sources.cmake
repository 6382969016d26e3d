# Sources of src/engine/storage (paths relative to src/engine).
list(APPEND ENGINE_SOURCES
  storage/NamePattern.cpp
  storage/PersistentDataFolder.cpp
  storage/PreferenceStore.cpp
  storage/SaveRecord.cpp
  storage/SaveStream.cpp
  storage/StorageService.cpp
)
list(APPEND ENGINE_LIBS SQLite::SQLite3)
