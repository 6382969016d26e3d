#pragma once

// A world whose persistent data folder is a scratch folder of its own, for the targets that feed
// the game's save file loaders: each input is written as one file, and the folder is emptied
// after the load (a failed load moves its file aside, which would pile up).

#include <string>

#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "engine/storage/PersistentDataFolder.h"
#include "engine/storage/StorageService.h"

namespace Fuzz {

struct SaveFileWorld {
  Engine::World world;
  Engine::World::Scope scope{world};

  explicit SaveFileWorld(const std::string& folderName) {
    QuietLog();
    RegisterFuzzItems();
    world.Service<Engine::StorageService>().SetRoot(ScratchFolder() / folderName);
  }
  Engine::PersistentDataFolder& Folder() { return world.Service<Engine::StorageService>().Folder(); }

  void Put(const std::string& fileName, const uint8_t* data, size_t size) {
    Folder().Write(fileName, std::span<const uint8_t>(WithSaveChecksum({data, size})));
  }
  void Clear() {
    for (const std::string& name : Folder().List("*")) Folder().Delete(name);
  }
};

}  // namespace Fuzz
