/*
 * Makes a named scene active, building it only when the world has none by that name, so repeated
 * calls do not populate it twice.
 */
#include "app/HeadlessWorldParts.h"

#include "engine/assets/ContentStore.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Scene.h"

namespace GameAssets::Scripts::Data {

void LoadContentScene(Engine::World& world, const std::string& name) {
  Engine::Scene* scene = world.FindScene(name);
  if (!scene) {
    scene = &world.CreateScene(name);
    // A name unknown to the content leaves an empty scene, which still becomes active.
    if (const Engine::SceneAsset* asset = world.Service<Engine::ContentStore>().FindScene(name))
      asset->Populate(*scene);
  }
  world.SetActiveScene(*scene);
}

}  // namespace GameAssets::Scripts::Data
