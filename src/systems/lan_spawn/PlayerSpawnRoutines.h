#pragma once

#include <memory>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/driving/WorldPosition.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/NetTypes.h"
#include "net/lan/IPlayerSpawnRoutines.h"

namespace Engine {
class GameObject;
}
namespace GameAssets::Scripts::Loaders {
class ResourcesHolder;
}

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

class NetworkManager;

// The server's spawn of the players: a ready client's record becomes a live networked character
// owned by that client at the character spawn pose of the location where the player's car is
// parked, and the player's car is spawned once at that location's vehicle spawn pose. Both are
// routines that wait for their template to load. It sits on the network manager's object and
// registers itself as its world's IPlayerSpawnRoutines.
class PlayerSpawnRoutines : public Engine::Behaviour, public IPlayerSpawnRoutines {
 public:
  // The one car loader: the player's car is the object it holds.
  Engine::Ref<Loaders::ResourcesHolder> vehicleHandle;

  // A character was spawned (its connection, object and pose) and the car was spawned.
  Engine::Event<Engine::ConnectionId, Engine::GameObject&, const Data::WorldPosition&> onCharacterSpawned;
  Engine::Event<Engine::GameObject&, const Data::WorldPosition&> onVehicleSpawned;

  void SpawnPlayerCharacter(Engine::ConnectionId connectionId,
                            std::shared_ptr<PlayerCharacterData> playerCharacterData) override;
  void SpawnPlayerVehicle() override;

  // The routines the two requests start.
  Engine::Routine SpawnPlayerCharacterRoutine(Engine::ConnectionId connectionId,
                                              std::shared_ptr<PlayerCharacterData> record);
  Engine::Routine SpawnPlayerVehicleRoutine();

  // The spawn rotation as the record stores it: Euler angles in degrees, each in [0, 360).
  static Engine::Vector3 StoredRotation(const Engine::Quaternion& rotation);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  NetworkManager* Manager() const;
  // The template of a connection's character: a LAN client's own avatar when the record names a
  // registered one, else the host's current avatar.
  std::string CharacterTemplateOf(Engine::ConnectionId connectionId, const PlayerCharacterData& record) const;
  // Steps 7 to 14 of a character spawn, once the object is on the network.
  void SetUpSpawnedCharacter(Engine::GameObject& object, Engine::ConnectionId connectionId,
                             const PlayerCharacterData& record);
};

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
