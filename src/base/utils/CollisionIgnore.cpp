/*
 * Writes the configured layer pairs into the world's 3D and 2D physics services in Awake, so later
 * edits to the list have no effect by themselves.
 */
#include "base/utils/CollisionIgnore.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Varkendel::UtilsComponents {

void CollisionIgnore::Awake() {
  Engine::PhysicsWorld& physics = GetWorld().Service<Engine::PhysicsWorld>();
  Engine::PhysicsWorld2D& physics2d = GetWorld().Service<Engine::PhysicsWorld2D>();
  // Applied in list order: for a pair listed twice, the later entry is set last.
  for (const CollisionIgnoreOption& option : ignoreOptions) {
    physics.IgnoreLayerCollision(option.layer1, option.layer2, option.ignore);
    physics2d.IgnoreLayerCollision(option.layer1, option.layer2, option.ignore);
  }
}

}  // namespace Varkendel::UtilsComponents
