#pragma once

#include <string>

namespace Engine {
class PersistentDataFolder;
}

class IPlayerCharacterData;

namespace Varkendel {

// Where the save files of the current world live: its storage service's persistent data folder.
class SaveFolder {
 public:
  static Engine::PersistentDataFolder& Current();
  static std::string SaveNameOf(const IPlayerCharacterData& record);
};

}  // namespace Varkendel
