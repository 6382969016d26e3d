#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}

namespace Varkendel::UtilsComponents {

// Mirrors one camera's lens onto another every frame.
class CopyCamera : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Camera> copyFromCamera;
  Engine::Ref<Engine::Camera> copyToCamera;

  void Update() override;
};

}  // namespace Varkendel::UtilsComponents
