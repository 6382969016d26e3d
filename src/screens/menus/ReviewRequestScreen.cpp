/*
 * Decides at menu start whether to ask for a rating, shows the prompt after a delay and handles
 * its three answers. Start passes the session count to ShowRateWindow, which checks the stored
 * agreement, the manager's once-per-process flag and the launch number before it starts the
 * coroutine. Each answer hides the window and reports an event, while agreeing also opens the
 * store page and saves the choice.
 */
#include "screens/menus/ReviewRequestScreen.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/services/UrlOpener.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StorageService.h"
#include "engine/ui/Button.h"
#include "systems/economy/EconomyManager.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/InterfaceManager.h"

namespace GameAssets::Scripts::Interface {

bool ReviewRequestScreen::IsPromptLaunch(int32_t sessions) {
  // Launches 3, 5, 7 and 9 as bits of a mask, the count taken as an unsigned number of at most 9.
  constexpr uint32_t kPromptLaunches = (1u << 3) | (1u << 5) | (1u << 7) | (1u << 9);
  // A negative count becomes a very large unsigned number, so the test against 9 rejects it and
  // also keeps the shift within the mask's width. The mask is 8 + 32 + 128 + 512 = 680: for launch
  // 5, 680 >> 5 is 21, odd, so the answer is true; for launch 4 it is 42, even, so false.
  const auto launch = static_cast<uint32_t>(sessions);
  return launch <= 9 && ((kPromptLaunches >> launch) & 1u) != 0;
}

void ReviewRequestScreen::Awake() {
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  // Set only on the instance that won registration; Start and OnDestroy test it, so a duplicate
  // neither prompts nor unregisters the live screen.
  registered_ = true;
  ScreenBase::Awake();
  const auto bind = [this](const char* path, void (ReviewRequestScreen::*answer)()) {
    Engine::GameObject* object = ChildBinding::Find(GetGameObject(), path);
    if (Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr)
      button->onClick.Add([self = Engine::Ref<ReviewRequestScreen>(this), answer] {
        // The reference is resolved at click time, so a handler that outlives the screen does
        // nothing.
        if (ReviewRequestScreen* screen = self.Get()) (screen->*answer)();
      });
  };
  bind("Window/Agree", &ReviewRequestScreen::UserAgreedToRate);
  bind("Window/Low", &ReviewRequestScreen::UserGaveLowToRate);
  bind("Window/Cancel", &ReviewRequestScreen::UserDisageeToRate);
}

void ReviewRequestScreen::Start() {
  if (!registered_) return;
  const InterfaceManager* manager = InterfaceManager::Instance();
  // Without a manager the count is 0, which is not a prompt launch.
  ShowRateWindow(manager ? manager->gameSessionsCount : 0);
}

void ReviewRequestScreen::OnDestroy() {
  if (!registered_) return;
  ScreenBase::OnDestroy();
  GetWorld().UnregisterSingle(this);
}

void ReviewRequestScreen::ShowRateWindow(int32_t sessions) {
  _userAgreedToRate = GetWorld().Service<Engine::StorageService>().Preferences().GetBool(kUserAgreedToRateKey, false);
  InterfaceManager* manager = InterfaceManager::Instance();
  if (_userAgreedToRate || !manager || manager->reviewWasRequested || !IsPromptLaunch(sessions)) return;
  // Raised before the wait begins, so another call during the delay cannot start a second prompt.
  manager->reviewWasRequested = true;
  StartCoroutine(ShowAfterDelay());
}

Engine::Routine ReviewRequestScreen::ShowAfterDelay() {
  co_await Engine::WaitForSeconds(kPromptDelay);
  Show();
}

void ReviewRequestScreen::UserAgreedToRate() {
  Hide();
  RateGame();
  Engine::PreferenceStore& preferences = GetWorld().Service<Engine::StorageService>().Preferences();
  // Only agreement is stored; after a low rating or a cancel the key stays as it was, and a later
  // launch may ask again.
  preferences.SetBool(kUserAgreedToRateKey, true);
  preferences.Flush();
  Report("high");
}

void ReviewRequestScreen::UserGaveLowToRate() {
  Hide();
  Report("low");
}

void ReviewRequestScreen::UserDisageeToRate() {
  Hide();
  Report("cancel");
}

void ReviewRequestScreen::RateGame() { GetWorld().Service<Engine::UrlOpener>().OpenStoreRatingPage(); }

void ReviewRequestScreen::Report(const char* type) {
  if (Economy::EconomyManager* economy = Economy::EconomyManager::Instance()) economy->Events().RateEvent(type);
}

}  // namespace GameAssets::Scripts::Interface
