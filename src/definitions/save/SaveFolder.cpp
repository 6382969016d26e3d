/*
 * Looks up the save folder through the current world's storage service on each call, so the result
 * follows a change of current world.
 */
#include "definitions/save/SaveFolder.h"

#include "definitions/character/IPlayerCharacterData.h"
#include "engine/core/World.h"
#include "engine/storage/StorageService.h"

namespace Varkendel {

Engine::PersistentDataFolder& SaveFolder::Current() {
  return Engine::World::Current().Service<Engine::StorageService>().Folder();
}

std::string SaveFolder::SaveNameOf(const IPlayerCharacterData& record) { return record.SaveName(); }

}  // namespace Varkendel
