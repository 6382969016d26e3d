/*
 * Keeps the list of open screens and derives the rest from it. Opening and closing edit the list
 * and then run one pass that sets time, sound, sorting order and input anew, so none of these is
 * adjusted step by step. The loading state is separate from that pass: flags and a counter that
 * other code sets.
 */
#include "ui/framework/InterfaceManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/storage/StorageService.h"
#include "engine/ui/Canvas.h"
#include "ui/audio/IAudioManager.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/UserInfoPanel.h"

namespace GameAssets::Scripts::Interface {

namespace {

void SetSortingOrder(ScreenBase& screen, int32_t order) {
  if (Engine::Canvas* c = screen.canvas.Get()) c->sortingOrder = order;
}

void MuteWorld(bool mute) {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->MuteGameWorld(mute);
}

void GiveInput(ScreenBase& top) {
  top.BlockMainWindowInput(false);
  top.RefreshPlayerInfoScreen();
  top.SetFirstSelection();
  SetSortingOrder(top, InterfaceManager::kTopSortingOrder);
}

}  // namespace

void InterfaceManager::Awake() {
  Engine::World& world = GetWorld();
  if (!world.RegisterSingle(this)) {
    // A duplicate goes; the launch was counted by the instance that stays.
    Engine::Destroy(&GetGameObject());
    // The duplicate still gets its own ratio and correction, but it neither reads nor raises the
    // launch counter.
    CalculateFieldOfView();
    return;
  }
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
  gameSessionsCount = world.Service<Engine::StorageService>().Preferences().GetInt(kSessionsCountKey, 0);
  UpdateSessionsCount();
  CalculateFieldOfView();
}

void InterfaceManager::OnDestroy() { GetWorld().UnregisterSingle(this); }

bool InterfaceManager::CloseLoadingOverlay() {
  // An unmatched close must not push the counter below zero, or the next overlay would not lock
  // the buttons.
  if (loadingOverlays_ == 0) return false;
  --loadingOverlays_;
  return true;
}

void InterfaceManager::OpenScreen(ScreenBase* screen) {
  activeScreens.emplace_back(screen);
  ProcessActiveScreens();
}

void InterfaceManager::CloseScreen(ScreenBase* screen) {
  // A screen being destroyed may already read as null through its handles.
  auto it = std::find_if(activeScreens.begin(), activeScreens.end(),
                         [&](const Engine::Ref<ScreenBase>& s) { return s.RawObject() == screen; });
  if (it != activeScreens.end()) activeScreens.erase(it);
  // Entries whose screen died without a close go too; otherwise HasActiveUi would go on counting
  // them.
  std::erase_if(activeScreens, [](const Engine::Ref<ScreenBase>& s) { return !s; });
  ProcessActiveScreens();
}

void InterfaceManager::StopTime(bool stop) {
  // Resuming sets the scale to exactly 1, whatever it was before the pause.
  GetWorld().GetTime().timeScale = stop ? kPausedTimeScale : 1.0f;
  timePaused = stop;
}

void InterfaceManager::UpdateSessionsCount() {
  ++gameSessionsCount;
  Engine::PreferenceStore& preferences = GetWorld().Service<Engine::StorageService>().Preferences();
  preferences.SetInt(kSessionsCountKey, gameSessionsCount);
  preferences.Flush();
}

void InterfaceManager::CalculateFieldOfView() {
  const Engine::Screen& screen = Engine::Screen::Of(GetWorld());
  screenRatio = static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
  // A 16:9 screen gives 40 / 3.16 = about 12.7; 4:3 gives 22.5, cut to 20; 21:9 gives about 7.3,
  // raised to 9.
  fieldOfViewCorrection = std::clamp(40.0f / (screenRatio * screenRatio), 9.0f, 20.0f);
}

void InterfaceManager::ProcessActiveScreens() {
  // Handlers run from here may open or close screens; work on the list as it is now.
  std::vector<ScreenBase*> screens;
  for (const auto& s : activeScreens)
    if (ScreenBase* screen = s.Get()) screens.push_back(screen);

  // With no screen left this is false, so closing the last one resumes time.
  StopTime(std::any_of(screens.begin(), screens.end(), [](const ScreenBase* s) { return s->stopTime; }));

  if (screens.empty()) {
    if (UserInfoPanel* panel = UserInfoPanel::Instance()) panel->Hide();
    MuteWorld(false);
    return;
  }
  if (screens.size() == 1) {
    GiveInput(*screens.front());
    MuteWorld(true);
    return;
  }
  MuteWorld(true);
  int32_t order = kFirstLowerSortingOrder;
  for (size_t i = 0; i + 1 < screens.size(); ++i) {
    screens[i]->BlockMainWindowInput(true);
    // Lower screens get 10, 11, 12 and so on from the bottom up; from the 40th on they share 49
    // and stay below the top one.
    SetSortingOrder(*screens[i], std::min(order, kLastLowerSortingOrder));
    ++order;
  }
  // This must come after the loop: a screen listed twice is blocked there as a lower entry and
  // gets its input back here.
  GiveInput(*screens.back());
}

}  // namespace GameAssets::Scripts::Interface
