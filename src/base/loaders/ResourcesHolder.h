#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class GameObject;
}

namespace GameAssets::Scripts::Loaders {

// Loads a template by name from the packaged resources and instantiates it, one at a time:
// a new request releases what the holder had. Callers wait while `processing` is set.
class ResourcesHolder : public Engine::Behaviour {
 public:
  std::string assetName;
  Engine::Ref<Engine::GameObject> instance;
  bool processing = false;

  void Create(const std::string& name, const Engine::Vector3& position, const Engine::Quaternion& rotation);
  // The routine Create starts. A load that fails, or that a newer request superseded, clears
  // nothing of the newer request and leaves no instance behind.
  Engine::Routine InstantiateEnum(std::string name, Engine::Vector3 position, Engine::Quaternion rotation);
  void ReleaseInstance();

 private:
  uint64_t generation_ = 0;
};

}  // namespace GameAssets::Scripts::Loaders
