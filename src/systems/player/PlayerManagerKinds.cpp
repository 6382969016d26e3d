/*
 * Registers the component types that content needs for the player manager and networked vehicles,
 * once per process.
 */
#include "systems/player/PlayerManagerKinds.h"

#include <mutex>
#include <typeindex>

#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "engine/net/NetworkIdentity.h"
#include "kinds/types/VehicleEntity.h"
#include "systems/player/PlayerManager.h"

namespace GameAssets::Scripts::Managers {

void RegisterPlayerManagerKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<PlayerManager>("PlayerManager");
    Engine::Content::RegisterComponent<Varkendel::VehicleEntity>("VehicleEntity");
    // NetworkIdentity may already be registered elsewhere, so it is added only when the lookup
    // finds nothing.
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(Engine::NetworkIdentity))))
      Engine::ComponentTypes::Register<Engine::NetworkIdentity>(
          "NetworkIdentity", [](const Engine::Component& from, Engine::Component& to) {
            // Only the asset id is copied; the casts rely on both components being
            // NetworkIdentity.
            static_cast<Engine::NetworkIdentity&>(to).SetAssetId(
                static_cast<const Engine::NetworkIdentity&>(from).AssetId());
          });
  });
}

}  // namespace GameAssets::Scripts::Managers
