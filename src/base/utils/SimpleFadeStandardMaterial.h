#pragma once

#include <vector>

#include "base/utils/FadeState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Renderer;
}

namespace Varkendel::UtilsComponents {

// Fades the materials of its object and children in (to opaque) or out (to invisible),
// switching them between opaque and alpha-blended drawing. It starts opaque.
class SimpleFadeStandardMaterial : public Engine::Behaviour {
 public:
  FadeState currentFadeState = FadeState::None;
  float fadeSpeed = 0.2f;
  float alpha = 0;

  // Towards opaque.
  void FadeIn() { currentFadeState = FadeState::FadeIn; }
  // Towards invisible.
  void FadeOut() { currentFadeState = FadeState::FadeOut; }

  // The renderers of the object and its children, looked up on first use and kept.
  const std::vector<Engine::Ref<Engine::Renderer>>& CacheRenderers();
  void SetMeterialsToOpaque();
  void SetMeterialsToFade();
  void SetMaterialsAlpha(float value);

  void Awake() override;
  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("fadeSpeed", fadeSpeed);
  }

 private:
  void ApplyAlpha();
  std::vector<Engine::Ref<Engine::Renderer>> cacheRenderers_;
  bool renderersCached_ = false;
};

}  // namespace Varkendel::UtilsComponents
