#pragma once

// What the network game manager asks of the world entities it creates, restores and spawns: the
// least each kind of entity gives. The entities of subsystem 3 implement them; tests stand in.

#include <string>

#include "definitions/core/GameInstanceTypes.h"
#include "definitions/core/WarpPortalDatabase.h"
#include "definitions/save/BuildingSaveData.h"
#include "engine/core/math/Vector3.h"

class BaseMapInfo;
class BaseNpcDialog;
class NpcDialogGraph;

namespace Varkendel {

// A placed building: its stored state, plus the server's calls on it.
class IBuildingEntity : public IBuildingSaveData {
 public:
  // Every client raises the building's construct event.
  virtual void CallAllOnBuildingConstruct() = 0;
  // HP to 0; the first call raises the destroy event on every client, drops the building's items
  // and removes it from the network after its destroy delay.
  virtual void Destroy() = 0;
  // Whether the building was destroyed (HP 0 or less).
  virtual bool IsBuildingDestroyed() const = 0;
  virtual bool IsCreator(const std::string& characterId) const { return CreatorId() == characterId; }
};

// A building with a storage.
class IStorageEntity {
 public:
  virtual Storage StorageLimits() const = 0;
  virtual bool CanUseByEveryone() const = 0;

 protected:
  ~IStorageEntity() = default;
};

// A warp portal spawned for the current map.
class IWarpPortalEntity {
 public:
  virtual void SetWarp(WarpPortalType warpPortalType, BaseMapInfo* warpToMapInfo, const Engine::Vector3& warpToPosition,
                       bool warpOverrideRotation, const Engine::Vector3& warpToRotation) = 0;

 protected:
  ~IWarpPortalEntity() = default;
};

// An NPC spawned for the current map (its title is the entity's own).
class INpcEntity {
 public:
  virtual void SetDialogs(BaseNpcDialog* startDialog, NpcDialogGraph* graph) = 0;

 protected:
  ~INpcEntity() = default;
};

}  // namespace Varkendel
