#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Varkendel {

// The run of a one-shot player: the object's `Player` component (added when missing) is held
// for the clip's length and 0.1 s more of real time, then removed. A newer run replaces the one
// before, so only the latest run removes the component.
template <class Player>
class OneShotEffect : public Engine::Behaviour {
 public:
  static constexpr float kExtraWait = 0.1f;

  float clipLenght = 0;
  bool IsRunning() const { return running_; }

 protected:
  // Where the derived player keeps the component it runs on.
  virtual Engine::Ref<Player>& Held() = 0;

  Player& Begin(float clipLength) {
    clipLenght = clipLength;
    Player* player = GetGameObject().template GetComponent<Player>();
    if (!player) player = GetGameObject().template AddComponent<Player>();
    Held() = player;
    running_ = true;
    endTime_ = Engine::Time::RealtimeSinceStartup() + clipLenght + kExtraWait;
    return *player;
  }

  void Update() override {
    if (!running_ || Engine::Time::RealtimeSinceStartup() < endTime_) return;
    running_ = false;
    if (Player* player = Held().Get()) GetGameObject().RemoveComponent(player);
    Held() = nullptr;
  }

 private:
  bool running_ = false;
  double endTime_ = 0;
};

}  // namespace Varkendel
