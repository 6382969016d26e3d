/*
 * Closes the loaded scenes that a finished scene change leaves behind.
 */
#include "engine/net/ReplacedScenes.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

void CloseReplacedScenes(World& world, const Scene& previous, GameObject& keep) {
  const Scene* active = &world.ActiveScene();
  if (active == &previous) return;
  Scene& persistent = world.PersistentScene();
  if (keep.GetScene() != &persistent) world.DontDestroyOnLoad(keep);
  // The scenes are collected first and closed afterwards, so no scene is closed while the world's
  // list is being walked.
  std::vector<Scene*> replaced;
  for (const auto& scene : world.Scenes())
    if (scene.get() != active && scene.get() != &persistent && scene->IsLoaded()) replaced.push_back(scene.get());
  for (Scene* scene : replaced) world.CloseScene(*scene);
}

}  // namespace Engine
