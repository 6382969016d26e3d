/*
 * Finds the save folder through the current world's StorageService, asked anew on each call, and
 * reads a record's save name.
 */
#include "records/save/SaveFolder.h"

#include "engine/core/World.h"
#include "engine/storage/StorageService.h"
#include "records/character/IPlayerCharacterData.h"

namespace Varkendel {

Engine::PersistentDataFolder& SaveFolder::Current() {
  return Engine::World::Current().Service<Engine::StorageService>().Folder();
}

std::string SaveFolder::SaveNameOf(const IPlayerCharacterData& record) { return record.SaveName(); }

}  // namespace Varkendel
