#pragma once

#include <optional>

#include "engine/core/World.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel {
class BuildingEntity;
}

// The owning player's building placement aim. The current player controller registers itself
// as the world's single IBuildAimController; building items forward their aiming to it.
class IBuildAimController {
 public:
  virtual ~IBuildAimController() = default;
  // The aimed placement position, or none.
  virtual std::optional<Engine::Vector3> UpdateBuildAimControls(Engine::Vector2 aimAxes,
                                                                Varkendel::BuildingEntity* buildingEntity) = 0;
  virtual void FinishBuildAimControls(bool isCancel) = 0;

  // The current world's registered controller, or null.
  static IBuildAimController* Current() {
    Engine::World* world = Engine::World::CurrentOrNull();
    return world ? world->Single<IBuildAimController>() : nullptr;
  }
};
