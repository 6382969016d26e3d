#pragma once

#include <cstdint>

#include "engine/assets/AssetReference.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Addressables.h"

namespace GameAssets::Scripts::Loaders {

// Loads an addressable scene additively, one at a time.
class AddressableSceneHolder : public Engine::Behaviour {
 public:
  Engine::AsyncOperationHandle<Engine::SceneInstance> opHandle;
  bool processing = false;

  void Create(const Engine::AssetReference& reference, const Engine::Vector3& position,
              const Engine::Quaternion& rotation);
  // Position and rotation are not used.
  Engine::Routine CreateEnum(Engine::AssetReference reference, Engine::Vector3 position, Engine::Quaternion rotation);
  // Starts unloading the loaded scene (does not wait).
  void ReleaseInstance();

 private:
  uint64_t generation_ = 0;
};

}  // namespace GameAssets::Scripts::Loaders
