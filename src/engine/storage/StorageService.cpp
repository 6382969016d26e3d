/*
 * Opens the data folder and the preference store on first use and keeps them for the world.
 * Preferences() goes through Folder(), so the folder is settled and cleared of stale temporaries
 * before the database is opened. AfterFrame drives the store's timed writes and does nothing until
 * a store is open.
 */
#include "engine/storage/StorageService.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/StorageError.h"

namespace Engine {

namespace {
const Logger kLog{"Storage"};
}

StorageService::StorageService(World& world) : world_(world) {}

// The store's own destructor flushes and logs a failure.
StorageService::~StorageService() = default;

void StorageService::SetRoot(std::filesystem::path root) {
  // Closed first, so that its pending writes go to the old folder's database.
  preferences_.reset();
  folder_.emplace(std::move(root));
  folder_->RemoveStaleTemporaryFiles();
}

PersistentDataFolder& StorageService::Folder() {
  if (!folder_) {
    folder_.emplace(PersistentDataFolder::DefaultRoot());
    folder_->RemoveStaleTemporaryFiles();
  }
  return *folder_;
}

PreferenceStore& StorageService::Preferences() {
  if (preferences_) return *preferences_;
  PersistentDataFolder& folder = Folder();
  try {
    preferences_ = std::make_unique<PreferenceStore>(folder.PathOf(kPreferencesFile));
  } catch (const DamagedStoreError& e) {
    const std::string journal = std::string(kPreferencesFile) + "-journal";
    const std::string kept = folder.KeepAside(kPreferencesFile, "damaged");
    // Rethrows the DamagedStoreError, leaving the damaged file in place.
    if (kept.empty()) throw;
    // A journal left beside the damaged file belongs to it: SQLite would roll it into the fresh one.
    if (folder.Exists(journal) && folder.KeepAside(journal, "damaged").empty()) folder.Delete(journal);
    kLog.Error(std::string(e.what()) + "; it is kept as '" + kept + "' and a fresh preference store is used");
    damagedPreferencesKeptAs_ = kept;
    // A failure here reaches the caller with preferences_ still null, so the next call tries to
    // open the store again.
    preferences_ = std::make_unique<PreferenceStore>(folder.PathOf(kPreferencesFile));
  }
  return *preferences_;
}

std::optional<std::string> StorageService::TakeDamagedPreferencesNotice() {
  std::optional<std::string> notice = std::move(damagedPreferencesKeptAs_);
  // Needed because a moved-from optional still holds a value, and the next call would return a
  // notice again.
  damagedPreferencesKeptAs_.reset();
  return notice;
}

void StorageService::AfterFrame() {
  if (!preferences_) return;
  try {
    // A failed write is logged below and does not leave the frame as an exception.
    preferences_->Update(world_.GetTime().realtimeSinceStartup);
  } catch (const std::exception& e) {
    kLog.Error(std::string("preferences not saved: ") + e.what());
  }
}

}  // namespace Engine
