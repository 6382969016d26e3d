#pragma once

#include <mutex>

#include <typeindex>

#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/types/VehicleEntity.h"
#include "vehicles/player/manager/PlayerManager.h"

namespace GameAssets::Scripts::Managers {

// Registers the player manager and the vehicle entity as components content can carry, and the
// network identity that makes a car template networked (its copies keep the asset id the player
// manager gives the template). Call before content loads; repeat calls do nothing.
inline void RegisterPlayerManagerKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<PlayerManager>("PlayerManager");
    Engine::Content::RegisterComponent<Varkendel::VehicleEntity>("VehicleEntity");
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(Engine::NetworkIdentity))))
      Engine::ComponentTypes::Register<Engine::NetworkIdentity>(
          "NetworkIdentity", [](const Engine::Component& from, Engine::Component& to) {
            static_cast<Engine::NetworkIdentity&>(to).SetAssetId(
                static_cast<const Engine::NetworkIdentity&>(from).AssetId());
          });
  });
}

}  // namespace GameAssets::Scripts::Managers
