/*
 * Runs a race's time limit and writes it to three text fields. StartTimer and StopTimer only
 * switch a flag; Update does the counting and refreshes the text while that flag is set. Added or
 * taken time changes the remaining time at once and shows a notice that a coroutine clears later.
 */
#include "systems/racing/RaceCountDownTimer.h"

#include <array>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"

namespace GameAssets::Scripts::Racing {

namespace {

// An unassigned text field is skipped, so a layout may leave out any of the three.
void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace

std::string RaceCountDownTimer::WholeSeconds(float t) { return Engine::NumberText::Fixed(t, 0); }

std::string RaceCountDownTimer::PlainNumber(float t) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), t);
  // std::to_chars writes no terminating zero, so the string is built from the range up to
  // result.ptr.
  return {buffer.data(), result.ptr};
}

void RaceCountDownTimer::Awake() {
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  SetText(addTimeText, {});
  SetText(countDownTimerText, {});
  SetText(startCountDownTimerText, {});
}

void RaceCountDownTimer::OnDestroy() { GetWorld().UnregisterSingle(this); }

void RaceCountDownTimer::HideAddTimeText() {
  SetText(addTimeText, {});
  SetText(countDownTimerText, {});
}

void RaceCountDownTimer::InitializeTimer(float t) {
  _timer = t;
  SetText(countDownTimerText, WholeSeconds(t));
  HideAddTimeText();
}

void RaceCountDownTimer::Update() {
  if (!_countDown) return;
  _timer -= Engine::Time::DeltaTime();
  // With 0.01 s left and a 0.02 s frame the timer would reach -0.01; it is set to 0 and the
  // countdown stops. The text below is still written, so "0" appears in that same frame.
  if (_timer <= 0) {
    _timer = 0;
    _countDown = false;
  }
  SetText(countDownTimerText, WholeSeconds(_timer));
}

void RaceCountDownTimer::AddTime(float t) {
  _timer += t;
  ShowChange("+", t);
}

void RaceCountDownTimer::SubtractTime(float t) {
  // This can go below zero; a running countdown sets it back to 0 on its next Update.
  _timer -= t;
  ShowChange("-", t);
}

void RaceCountDownTimer::ShowChange(const char* sign, float t) {
  SetText(addTimeText, sign + PlainNumber(t));
  StartCoroutine(HideAddTimeTextLater());
}

Engine::Routine RaceCountDownTimer::HideAddTimeTextLater() {
  co_await Engine::WaitForSeconds(kAddTimeShownSeconds);
  HideAddTimeText();
}

void RaceCountDownTimer::StartCountDown(float gameTime) { SetText(startCountDownTimerText, WholeSeconds(gameTime)); }

void RaceCountDownTimer::ResetStartCountDown() { SetText(startCountDownTimerText, {}); }

}  // namespace GameAssets::Scripts::Racing
