#pragma once

#include <vector>

#include "definitions/core/WarpPortalDatabase.h"
#include "definitions/world/BaseMapInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Vector3.h"
#include "entities/player/IPlayerWarpPortal.h"
#include "kinds/types/GameEntityTypes.h"
#include "kinds/types/UnHittable.h"
#include "net/SessionEntities.h"

namespace Varkendel {

class BasePlayerCharacterEntity;

// The live warp portal on the portal kind the game data and the network manager's spawn hold: it
// moves a player who walks into it at once, on the server, or, for a request portal, by the
// player's enter-warp request while its signals show on that player's own client only. Attacks
// pass through it.
class GameWarpPortalEntity : public WarpPortalEntity,
                             public IUnHittable,
                             public IWarpPortalEntity,
                             public IPlayerWarpPortal {
 public:
  // ---- template settings ----
  std::vector<Engine::GameObject*> warpSignals;
  bool warpImmediatelyWhenEnter = false;
  WarpPortalType warpPortalType = WarpPortalType::Default;
  BaseMapInfo* warpToMapInfo = nullptr;
  Engine::Vector3 warpToPosition{};
  bool warpOverrideRotation = false;
  Engine::Vector3 warpToRotation{};

  template <class V>
  void Fields(V& v) {
    WarpPortalEntity::Fields(v);
    v("warpSignals", warpSignals);
    v("warpImmediatelyWhenEnter", warpImmediatelyWhenEnter);
    v("warpPortalType", warpPortalType);
    v("warpToMapInfo", warpToMapInfo);
    v("warpToPosition", warpToPosition);
    v("warpOverrideRotation", warpOverrideRotation);
    v("warpToRotation", warpToRotation);
  }

  // ---- IWarpPortalEntity ----
  void SetWarp(WarpPortalType type, BaseMapInfo* mapInfo, const Engine::Vector3& position, bool overrideRotation,
               const Engine::Vector3& rotation) override;

  // Server (its callers are the server's): the network manager's warp of the portal's type to its map (none: this map),
  // position and rotation.
  void EnterWarp(BasePlayerCharacterEntity& player) override;
  // Every peer: a player walking in or out (anything else is ignored).
  void TriggerEnter(Engine::GameObject& other);
  void TriggerExit(Engine::GameObject& other);

 protected:
  void EntityAwake() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
  void OnTriggerExit2D(Engine::Collider2D& other) override;

 private:
  // The player entity of `other` when it carries the player tag; else none.
  BasePlayerCharacterEntity* PlayerOf(Engine::GameObject& other) const;
  void SetSignalsActive(bool active);
};

}  // namespace Varkendel
