#pragma once

#include <memory>

#include "base/utils/FadeState.h"
#include "engine/core/Behaviour.h"

namespace Engine {
class Texture2D;
}

namespace Varkendel::UtilsComponents {

// A black overlay over the whole screen that fades in (to black) or out (to clear). It starts
// fully black.
class SimpleFade : public Engine::Behaviour {
 public:
  SimpleFade();
  ~SimpleFade() override;

  FadeState currentFadeState = FadeState::None;
  float fadeSpeed = 0.2f;  // alpha per second: a full fade takes 5 s at 0.2
  float alpha = 0;

  // Towards black.
  void FadeIn() { currentFadeState = FadeState::FadeIn; }
  // Towards clear.
  void FadeOut() { currentFadeState = FadeState::FadeOut; }
  const Engine::Texture2D* BlackTexture() const { return blackTexture_.get(); }

  void Awake() override;
  void Update() override;
  // The overlay is drawn after the frame's hooks, when the alpha of the frame is final.
  void LateUpdate() override { OnGUI(); }
  void OnGUI();

  template <class V>
  void Fields(V& v) {
    v("fadeSpeed", fadeSpeed);
  }

 private:
  void WritePixel();
  std::unique_ptr<Engine::Texture2D> blackTexture_;
};

}  // namespace Varkendel::UtilsComponents
