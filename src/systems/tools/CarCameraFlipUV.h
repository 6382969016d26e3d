#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Matrix4x4.h"

namespace Engine {
class Camera;
}

namespace GameAssets::Scripts::Tools {

// Drives a rear-view mirror camera: it renders a horizontally mirrored view `fps` times a second
// (game time), with face culling inverted while it renders because the mirrored projection
// reverses the triangle winding.
class CarCameraFlipUV : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Camera> mirrorCamera;
  std::string replacementShader;
  int32_t fps = 10;  // renders per second; must be positive

  const Engine::Matrix4x4& Matrix() const { return _matrix; }
  bool InvertedCulling() const { return invertCulling_; }
  // The camera's own projection (the engine default for its settings).
  static Engine::Matrix4x4 DefaultProjection(const Engine::Camera& camera);

  template <class V>
  void Fields(V& v) {
    v("fps", fps);
    v("replacementShader", replacementShader);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  void RenderMirrored(Engine::Camera& camera);

  Engine::Matrix4x4 _matrix = Engine::Matrix4x4::identity;
  float _elapsed = 0;
  bool invertCulling_ = false;
};

}  // namespace GameAssets::Scripts::Tools
