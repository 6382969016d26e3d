#include "engine/storage/StorageService.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

namespace {
const Logger kLog{"Storage"};
}

StorageService::StorageService(World& world) : world_(world) {}

// The store's own destructor flushes and logs a failure.
StorageService::~StorageService() = default;

void StorageService::SetRoot(std::filesystem::path root) {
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
  if (!preferences_) preferences_ = std::make_unique<PreferenceStore>(Folder().PathOf(kPreferencesFile));
  return *preferences_;
}

void StorageService::AfterFrame() {
  if (!preferences_) return;
  try {
    preferences_->Update(world_.GetTime().realtimeSinceStartup);
  } catch (const std::exception& e) {
    kLog.Error(std::string("preferences not saved: ") + e.what());
  }
}

}  // namespace Engine
