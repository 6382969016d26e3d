#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/core/math/Color.h"
#include "progress/property/IPropertyScreens.h"
#include "progress/save/ProfileViews.h"
#include "ui/framework/LoadingScreenState.h"

namespace Engine {
class Image;
}

namespace GameAssets::Scripts::Interface {

// What sits above every screen: the loading screen with its art, the input-blocking loading
// overlay, the saving icon, a full-screen fade and a damage flash. Not a screen. Everything here
// runs on real time. Created behind the loading screen, which stays up until the first
// DisableLoadingScreen. One per process, kept across scene loads; a later instance destroys its
// own object. The interface manager and the audio manager must exist before it. It is the
// profile's loading-icon view and the interiors' overlay.
class OverlayScreen : public Engine::Behaviour, public Progress::ILoadingIconView, public Property::IInteriorOverlay {
 public:
  static constexpr float kFadeHoldSeconds = 0.3f;
  static constexpr float kLoadingIconSeconds = 1.0f;

  static OverlayScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<OverlayScreen>() : nullptr;
  }

  Engine::Ref<Engine::GameObject> loadingScreenPanel;
  Engine::Ref<Engine::GameObject> loadingOverlayPanel;
  Engine::Ref<Engine::GameObject> loadingIcon;
  Engine::Ref<Engine::Image> loadingScreen;
  std::string normalStateArt;
  std::string emergencyCarArt;
  std::string evacuationCarArt;
  Engine::Color fadeColor = Engine::Color::black;
  Engine::Ref<Engine::Image> fadeScreen;
  Engine::Color damageColor = Engine::Color::red;
  Engine::Ref<Engine::Image> damageEffect;

  template <class V>
  void Fields(V& v) {
    v("loadingScreenPanel", loadingScreenPanel);
    v("loadingOverlayPanel", loadingOverlayPanel);
    v("loadingIcon", loadingIcon);
    v("loadingScreen", loadingScreen);
    v("normalStateArt", normalStateArt);
    v("emergencyCarArt", emergencyCarArt);
    v("evacuationCarArt", evacuationCarArt);
    v("fadeColor", fadeColor);
    v("fadeScreen", fadeScreen);
    v("damageColor", damageColor);
    v("damageEffect", damageEffect);
  }

  void EnableLoadingScreen();
  // Frees the buttons at once; hides the panel after `waitTime` seconds of real time, then fades
  // in from the fade colour and starts the music of the active scene.
  void DisableLoadingScreen(float waitTime);
  // Any value outside LoadingScreenState keeps the current art.
  void SetLoadingScreenArt(LoadingScreenState state);
  // Each open request holds the buttons until its own disable; the panel goes with the last one.
  void EnableLoadingOverlay();
  void DisableLoadingOverlay();
  // Shows the saving icon; each call hides it 1 s of real time later.
  void ShowLoadingIcon() override;
  void DisableLoadingIcon();
  // Opaque at once, held 0.3 s, then transparent over 1 s.
  void FadeOut();
  // Transparent at once, held 0.3 s, then opaque over 1 s.
  void FadeIn();
  // Full at once, gone over 1 s.
  void ShowDamageEffect();

  // ---- IInteriorOverlay ----
  void ShowLoadingOverlay() override { EnableLoadingOverlay(); }
  void HideLoadingOverlay() override { DisableLoadingOverlay(); }
  void PlayFade() override { FadeOut(); }

  float FadeAlpha() const { return alpha_; }
  float DamageAlpha() const { return damageAlpha_; }

 protected:
  // Unset references are taken from the children "LoadingScreen" (with its image "Art"),
  // "LoadingOverlay", "LoadingIcon", "Fade" and "Damage".
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  Engine::Routine HideLoadingScreenAfter(float waitTime);
  Engine::Routine HideLoadingIconAfter(float seconds);
  void WriteFade();
  void WriteDamage();

  float timer_ = 0;
  float fadeSpeed_ = 1;
  float alpha_ = 0;
  bool fadingIn_ = false;
  bool fadingOut_ = false;
  bool damage_ = false;
  float damageFadeSpeed_ = 1;
  float damageAlpha_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
