#pragma once

#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "ui/framework/ScreenBase.h"

namespace GameAssets::Scripts::Interface {

// The rating prompt of the menu scene: on launches 3, 5, 7 and 9, at most once per process and
// never after the player agreed, it asks 1 s of game time after the menu starts to rate the
// game. Bound to the menu scene (the first one wins). The buttons "Window/Agree", "Window/Low"
// and "Window/Cancel" give the three answers.
class ReviewRequestScreen : public ScreenBase {
 public:
  static constexpr const char* kUserAgreedToRateKey = "userAgreedToRate";
  static constexpr float kPromptDelay = 1.0f;

  static ReviewRequestScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<ReviewRequestScreen>() : nullptr;
  }
  // Whether launch `sessions` is one the prompt may ask on.
  static bool IsPromptLaunch(int32_t sessions);

  bool _userAgreedToRate = false;

  void ShowRateWindow(int32_t sessions);
  void UserAgreedToRate();
  void UserGaveLowToRate();
  void UserDisageeToRate();
  void RateGame();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine ShowAfterDelay();
  static void Report(const char* type);
  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Interface
