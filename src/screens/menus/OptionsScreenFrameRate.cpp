// The options screen's frame-rate counter and first-run frame-rate check.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/options/OptionsValues.h"
#include "progress/save/GameData.h"
#include "screens/menus/OptionsScreen.h"
#include "systems/economy/EconomyManager.h"
#include "ui/framework/InterfaceManager.h"

namespace GameAssets::Scripts::Interface {

namespace {

// The limit used when the game has no economy manager to give one.
constexpr float kFallbackLowLimit = 29.0f;

// One measurement of the check: the level it falls back to when the frame rate is below the
// limit, and what follows when it holds (a level of -1 keeps the current one).
struct CheckMeasurement {
  int32_t failLevel;
  int32_t passLevel;
  float passFill;
  const char* passText;
  bool last;
};
// Measurements run in order, each judging the level the previous one left. The first measures
// level 1: holding moves to 2, and failing stays at 1. The second measures 2 (up to 3 or back to
// 1); the third and fourth both measure 3, and either can drop it to 2.
constexpr CheckMeasurement kMeasurements[] = {
    {1, 2, 0.4f, "40%", false},
    {1, 3, 0.6f, "60%", false},
    {2, 3, 0.8f, "80%", false},
    {2, -1, 1.0f, "100%", true},
};
// Time for the counter to reflect a newly chosen level: at one update per 0.1 seconds, 3 seconds
// give at most about 30 updates.
constexpr float kSettleSeconds = 3.0f;
constexpr float kLastWaitSeconds = 0.5f;

void SetFrameRateCheckRunning(bool running) {
  if (InterfaceManager* manager = InterfaceManager::Instance()) manager->SetFrameRateCheckRunning(running);
}

}  // namespace

float OptionsScreen::FrameSeconds() const {
  return frameSeconds ? frameSeconds() : GetWorld().GetTime().unscaledDeltaTime;
}

// Samples once before the loop so the first Update has something to work on. The rate is stored
// even while the screen is hidden, because the check reads it from the values; only the label
// depends on visibility. The cast drops the fraction, so 59.9 shows as 59.
Engine::Routine OptionsScreen::FpsCounterEnum() {
  counter_.Sample(FrameSeconds());
  for (;;) {
    co_await Engine::WaitForSecondsRealtime(kCounterSeconds);
    Values().fps = counter_.Update();
    if (Engine::Text* text = fpsCounter.Get(); text && IsVisible())
      text->SetText("FPS : " + std::to_string(static_cast<int32_t>(Values().fps)));
    counter_.Sample(FrameSeconds());
  }
}

bool OptionsScreen::FpsCheckUpDone() const { return values_ && values_->fpsCheckUp; }

void OptionsScreen::HoldInputForFpsCheckUp() {
  checkHoldsInput_ = true;
  SetFrameRateCheckRunning(true);
}

void OptionsScreen::RunFpsCheckUp() { StartCoroutine(FpsCheckUpEnum()); }

void OptionsScreen::ShowCheckProgress(float fill, const char* text) {
  if (Engine::Image* bar = fpsCheckProgressBar.Get()) bar->SetFillAmount(fill);
  if (Engine::Text* label = fpsCheckProgressText.Get()) label->SetText(text);
}

// Holds input for the whole run. If every measurement holds, the waits add up to 14.5 seconds (1 +
// 1 + 3 + 3 + 3 + 3 + 0.5); a failure at the first ends it after 5.5.
Engine::Routine OptionsScreen::FpsCheckUpEnum() {
  HoldInputForFpsCheckUp();
  if (Engine::GameObject* lock = fpsCheckLockPanel.Get()) lock->SetActive(true);
  SelectQualitySettingsLevel(0);
  ShowCheckProgress(0.05f, "5%");
  co_await Engine::WaitForSecondsRealtime(1.0f);
  ShowCheckProgress(0.1f, "10%");
  co_await Engine::WaitForSecondsRealtime(1.0f);
  SelectQualitySettingsLevel(1);
  ShowCheckProgress(0.2f, "20%");
  co_await Engine::WaitForSecondsRealtime(kSettleSeconds);
  for (const CheckMeasurement& step : kMeasurements) {
    const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
    const float limit = economy ? economy->FpsLowLimit() : kFallbackLowLimit;
    // Strictly below: with a limit of 29, a rate of 29.0 holds and 28.9 fails. A failure settles
    // the level and skips the remaining measurements.
    if (Values().fps < limit) {
      SelectQualitySettingsLevel(step.failLevel);
      ShowCheckProgress(1.0f, "100%");
      co_await Engine::WaitForSecondsRealtime(kLastWaitSeconds);
      break;
    }
    if (step.passLevel >= 0) SelectQualitySettingsLevel(step.passLevel);
    ShowCheckProgress(step.passFill, step.passText);
    co_await Engine::WaitForSecondsRealtime(step.last ? kLastWaitSeconds : kSettleSeconds);
  }
  if (Engine::GameObject* lock = fpsCheckLockPanel.Get()) lock->SetActive(false);
  // Reached after a pass or a failure alike, so either counts as done: FpsCheckUpDone reads this
  // flag, and GameData receives the same state.
  Values().fpsCheckUp = true;
  Progress::GameData::SetFpsCheckUpState(true);
  checkHoldsInput_ = false;
  SetFrameRateCheckRunning(false);
}

}  // namespace GameAssets::Scripts::Interface
