#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/World.h"
#include "engine/storage/PersistentDataFolder.h"
#include "engine/storage/PreferenceStore.h"

namespace Engine {

// A world's storage: its persistent data folder and the preference store in it
// ("preferences.db"). Buffered preference writes are flushed after each frame once the store's
// interval of real time has passed, and when the world closes.
class StorageService : public WorldService {
 public:
  static constexpr const char* kPreferencesFile = "preferences.db";

  explicit StorageService(World& world);
  ~StorageService() override;

  // Points the world at another folder (tests use a temporary one). An open preference store is
  // flushed and closed; the next Preferences() opens the one in the new folder. Taking a folder
  // into use (here or on the first Folder()) removes the temporaries an interrupted save left.
  void SetRoot(std::filesystem::path root);
  PersistentDataFolder& Folder();
  // Opened on first use; StorageError when the database cannot be opened. A damaged database
  // (DamagedStoreError) is moved aside, with its journal, to "preferences.db.damaged" (or
  // "...damaged-<n>") and a fresh store is used; where it cannot be moved, the error is thrown.
  PreferenceStore& Preferences();
  // The name the damaged preference store was kept under, once: the next call returns nothing.
  std::optional<std::string> TakeDamagedPreferencesNotice();

  void AfterFrame() override;

 private:
  World& world_;
  std::optional<PersistentDataFolder> folder_;
  std::unique_ptr<PreferenceStore> preferences_;
  std::optional<std::string> damagedPreferencesKeptAs_;
};

}  // namespace Engine
