#pragma once

#include <cstdint>

#include "engine/assets/AssetReference.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Loaders {

// Instantiates an addressable asset by reference under its own object, one at a time.
class AddressableHolder : public Engine::Behaviour {
 public:
  Engine::AsyncOperationHandle<Engine::GameObject*> opHandle;
  Engine::Ref<Engine::GameObject> instance;
  bool processing = false;

  void Create(const Engine::AssetReference& reference, const Engine::Vector3& position,
              const Engine::Quaternion& rotation);
  Engine::Routine CreateEnum(Engine::AssetReference reference, Engine::Vector3 position, Engine::Quaternion rotation);
  // Forgets the instance; a valid handle is released, which destroys it.
  void ReleaseInstance();

 private:
  uint64_t generation_ = 0;
};

}  // namespace GameAssets::Scripts::Loaders
