/*
 * Runs the full-screen layers: loading screen, loading overlay, loading icon, fade and damage
 * flash. The loading parts are panels switched by calls, some of them put away by a delayed
 * coroutine, and the loading screen and overlay also report to InterfaceManager, which locks the
 * buttons. Fade and flash are small states that a call sets and Update advances. All delays and
 * fades run in real time, so a paused game does not hold them up.
 */
#include "ui/framework/OverlayScreen.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "progress/world/SceneLoaderManager.h"
#include "ui/audio/IAudioManager.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/InterfaceManager.h"

namespace GameAssets::Scripts::Interface {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

Audio::IAudioManager* Sound() { return Audio::IAudioManager::Instance(); }

}  // namespace

void OverlayScreen::Awake() {
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  GetWorld().RegisterSingle<Progress::ILoadingIconView>(this);
  GetWorld().RegisterSingle<Property::IInteriorOverlay>(this);
  if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(loadingScreenPanel, self, "LoadingScreen");
  ChildBinding::Bind(loadingScreen, self, "LoadingScreen/Art");
  ChildBinding::Bind(loadingOverlayPanel, self, "LoadingOverlay");
  ChildBinding::Bind(loadingIcon, self, "LoadingIcon");
  ChildBinding::Bind(fadeScreen, self, "Fade");
  ChildBinding::Bind(damageEffect, self, "Damage");

  alpha_ = 0;
  damageAlpha_ = 0;
  WriteFade();
  WriteDamage();
  SetLoadingScreenArt(LoadingScreenState::NormalState);
  // No overlay request can be open yet: only the panel is put away.
  SetActive(loadingOverlayPanel, false);
  // The game starts behind the loading screen. This has to follow the alpha reset above, because
  // it starts a fade from opaque.
  EnableLoadingScreen();
  SetActive(loadingIcon, false);
}

void OverlayScreen::OnDestroy() {
  GetWorld().UnregisterSingle<Progress::ILoadingIconView>(this);
  GetWorld().UnregisterSingle<Property::IInteriorOverlay>(this);
  GetWorld().UnregisterSingle(this);
}

void OverlayScreen::EnableLoadingScreen() {
  FadeOut();
  SetActive(loadingScreenPanel, true);
  if (InterfaceManager* manager = InterfaceManager::Instance()) manager->SetLoadingScreenUp(true);
  if (Audio::IAudioManager* audio = Sound()) audio->StopMusic();
}

void OverlayScreen::DisableLoadingScreen(float waitTime) {
  // The loading flag drops at once, while the panel stays up for `waitTime` seconds more.
  if (InterfaceManager* manager = InterfaceManager::Instance()) manager->SetLoadingScreenUp(false);
  StartCoroutine(HideLoadingScreenAfter(waitTime));
}

Engine::Routine OverlayScreen::HideLoadingScreenAfter(float waitTime) {
  co_await Engine::WaitForSecondsRealtime(waitTime);
  SetActive(loadingScreenPanel, false);
  // The fade image turns opaque as the panel goes, so the scene behind appears gradually.
  FadeOut();
  if (Audio::IAudioManager* audio = Sound()) {
    const Managers::SceneLoaderManager* scenes = Managers::SceneLoaderManager::Instance();
    // Without a scene manager the intro track plays, as it does outside game play.
    if (scenes && scenes->currentActiveScene == Managers::ActiveScene::GamePlay) audio->PlayRandomTrack();
    else audio->PlayIntroTrack();
  }
  // The art is reset only after the panel is hidden, so the change is not seen, and the next
  // loading starts with the normal art.
  SetLoadingScreenArt(LoadingScreenState::NormalState);
}

void OverlayScreen::SetLoadingScreenArt(LoadingScreenState state) {
  Engine::Image* art = loadingScreen.Get();
  if (!art) return;
  switch (state) {
    case LoadingScreenState::NormalState: art->sprite = normalStateArt; return;
    case LoadingScreenState::EmergencyState: art->sprite = emergencyCarArt; return;
    case LoadingScreenState::EvacuationState: art->sprite = evacuationCarArt; return;
  }
}

void OverlayScreen::EnableLoadingOverlay() {
  SetActive(loadingOverlayPanel, true);
  if (InterfaceManager* manager = InterfaceManager::Instance()) manager->OpenLoadingOverlay();
}

void OverlayScreen::DisableLoadingOverlay() {
  InterfaceManager* manager = InterfaceManager::Instance();
  if (manager) manager->CloseLoadingOverlay();
  // Overlay requests nest: after two enables the first disable leaves a count of 1 and the panel
  // stays. Without a manager there is no count, and the first disable hides it.
  if (!manager || manager->OpenLoadingOverlays() == 0) SetActive(loadingOverlayPanel, false);
}

void OverlayScreen::ShowLoadingIcon() {
  SetActive(loadingIcon, true);
  StartCoroutine(HideLoadingIconAfter(kLoadingIconSeconds));
}

Engine::Routine OverlayScreen::HideLoadingIconAfter(float seconds) {
  co_await Engine::WaitForSecondsRealtime(seconds);
  SetActive(loadingIcon, false);
}

void OverlayScreen::DisableLoadingIcon() { SetActive(loadingIcon, false); }

// Goes from opaque to clear: the image holds at full alpha for `kFadeHoldSeconds`, then loses 1
// per second. It takes over from a fade-in that is still running.
void OverlayScreen::FadeOut() {
  fadingIn_ = false;
  fadingOut_ = true;
  alpha_ = 1;
  timer_ = kFadeHoldSeconds;
  fadeSpeed_ = 1;
  WriteFade();
}

// The reverse of FadeOut: it holds clear, then covers the screen within about a second and stays
// opaque.
void OverlayScreen::FadeIn() {
  fadingOut_ = false;
  fadingIn_ = true;
  alpha_ = 0;
  timer_ = kFadeHoldSeconds;
  fadeSpeed_ = 1;
  WriteFade();
}

// A new hit during a flash starts it again from full alpha.
void OverlayScreen::ShowDamageEffect() {
  damage_ = true;
  damageAlpha_ = 1;
  damageFadeSpeed_ = 1;
  WriteDamage();
}

void OverlayScreen::WriteFade() {
  // Only the alpha is replaced; the colour's other channels stay as they are.
  fadeColor.a = alpha_;
  if (Engine::Image* image = fadeScreen.Get()) image->color = fadeColor;
}

void OverlayScreen::WriteDamage() {
  damageColor.a = damageAlpha_;
  if (Engine::Image* image = damageEffect.Get()) image->color = damageColor;
}

void OverlayScreen::Update() {
  const float dt = GetWorld().GetTime().unscaledDeltaTime;
  if (fadingIn_ || fadingOut_) {
    if (timer_ > 0) {
      // The frame that uses up the hold leaves the alpha alone; the change begins on the next one.
      timer_ -= dt;
    } else {
      alpha_ += (fadingIn_ ? dt : -dt) * fadeSpeed_;
      WriteFade();
      if (fadingIn_ && alpha_ >= 1) fadingIn_ = false;
      if (fadingOut_ && alpha_ <= 0) fadingOut_ = false;
    }
  }
  if (damage_) {
    // The flash has no hold: at speed 1 it starts to fade on the next update and is gone after
    // about a second.
    damageAlpha_ -= dt * damageFadeSpeed_;
    WriteDamage();
    if (damageAlpha_ <= 0) damage_ = false;
  }
}

}  // namespace GameAssets::Scripts::Interface
