#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace Engine {
class Text;
}

namespace GameAssets::Scripts::Racing {

// A race's time-limit display: a countdown in whole seconds, a short "+5" / "-5" notice when
// time is added or taken, and the start countdown's second. One per world; a later instance
// destroys its own object. Idle until something starts it.
class RaceCountDownTimer : public Engine::Behaviour {
 public:
  static constexpr float kAddTimeShownSeconds = 2.0f;

  static RaceCountDownTimer* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<RaceCountDownTimer>() : nullptr;
  }

  Engine::Ref<Engine::Text> addTimeText;
  Engine::Ref<Engine::Text> countDownTimerText;
  Engine::Ref<Engine::Text> startCountDownTimerText;

  void HideAddTimeText();
  void InitializeTimer(float t);
  void StartTimer() { _countDown = true; }
  void StopTimer() { _countDown = false; }
  void AddTime(float t);
  void SubtractTime(float t);
  void StartCountDown(float gameTime);
  void ResetStartCountDown();

  float Remaining() const { return _timer; }
  bool CountingDown() const { return _countDown; }

  // "F0": whole seconds, half away from zero.
  static std::string WholeSeconds(float t);
  // The shortest text that reads back as `t` ("5", "2.5").
  static std::string PlainNumber(float t);

  template <class V>
  void Fields(V& v) {
    v("addTimeText", addTimeText);
    v("countDownTimerText", countDownTimerText);
    v("startCountDownTimerText", startCountDownTimerText);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowChange(const char* sign, float t);
  Engine::Routine HideAddTimeTextLater();

  float _timer = 0;
  bool _countDown = false;
};

}  // namespace GameAssets::Scripts::Racing
