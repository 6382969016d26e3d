#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "ui/framework/ScreenBase.h"

namespace Engine {
class Text;
}

namespace GameAssets::Scripts::Interface {

// The screen that takes the character to the nearest hospital with its health restored, for
// `medicalServiceCost` in cash: shown 3 s of real time after the player character dies (hidden
// again by a respawn, which also drops a show still waiting) and when the car drives into a
// hospital while the character is hurt. The hospital is found before anything is charged. One
// per process, kept across scene loads; a later instance destroys its own object. Children:
// `Window/Price` (text), `Window/UseMedicalServices` and `Window/Close` (buttons).
class MedicalEvacuationScreen : public ScreenBase {
 public:
  static constexpr float kShowDelaySeconds = 3.0f;

  static MedicalEvacuationScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<MedicalEvacuationScreen>() : nullptr;
  }

  Engine::Ref<Engine::Text> priceText;

  // Shows the screen after kShowDelaySeconds of real time; a second call restarts the wait.
  void ShowAfterDelay();
  // Hides the screen and drops a show still waiting.
  void Hide() override;
  void UseMedicalServices();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine ShowScreenAfterDelayEnum(float seconds);
  void OnOpen();
  void OnClose();

  Engine::RoutineHandle pendingShow_{};
  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
