/*
 * Connects the input manager to one car. Continuous controls are copied into the controller on
 * physics steps, while button presses arrive as events whose handlers Subscribe adds on enable and
 * Unsubscribe removes on disable. The two paths share only the controller reference.
 */
#include "ui/input/PlayerCarInput.h"

#include "engine/core/GameObject.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleLights.h"
#include "ui/input/PlayerInputManager.h"

namespace GameAssets::Scripts::Input {

namespace {

// Pressing the active mode again turns it off, and another mode replaces it: Left then Left gives
// Off, Left then Hazard gives Hazard.
void ToggleIndicator(Engine::VehicleLights* lights, Engine::IndicatorMode mode) {
  if (lights) lights->indicators = lights->indicators == mode ? Engine::IndicatorMode::Off : mode;
}

}  // namespace

void PlayerCarInput::OnEnable() {
  controller_ = GetGameObject().GetComponent<Engine::VehicleController>();
  Engine::VehicleController* car = controller_.Get();
  if (!car) return;
  Subscribe();
}

void PlayerCarInput::OnDisable() { Unsubscribe(); }

void PlayerCarInput::FixedUpdate() {
  Engine::VehicleController* car = controller_.Get();
  // A car driven from elsewhere must keep the inputs its driver wrote, so they are not overwritten
  // here.
  if (!car || car->externalController || car->scriptedInputs) return;
  // Without a manager the car gets default inputs rather than keeping the last ones.
  const PlayerInputManager* input = PlayerInputManager::Instance(GetWorld());
  // Reverse is the automatic box's own (on the brake); the player's controls never ask for it.
  car->inputs = input ? input->CarInputs() : Engine::VehicleInputs{};
  car->inputs.reverse = false;
}

void PlayerCarInput::Subscribe() {
  PlayerInputManager* input = PlayerInputManager::Instance(GetWorld());
  if (!input) return;
  Engine::Ref<Engine::VehicleController> car = controller_;
  // Looks the lights up at each event, so a car without them makes the handlers do nothing.
  auto lights = [car] { return car ? car->GetGameObject().GetComponent<Engine::VehicleLights>() : nullptr; };
  // Unsubscribe removes handles by position, so a new event has to take the same place in both
  // lists and raise the count of 9 tested there.
  handles_ = {
      input->OnStartStopEngine.Add([car] {
        if (!car) return;
        if (car->EngineRunning()) {
          car->KillEngine();
        } else {
          car->StartEngine();
        }
      }),
      input->OnLowBeamHeadlights.Add([lights] {
        if (auto* l = lights()) l->lowBeamHeadLightsOn = !l->lowBeamHeadLightsOn;
      }),
      input->OnHighBeamHeadlights.Add([lights] {
        if (auto* l = lights()) l->highBeamHeadLightsOn = !l->highBeamHeadLightsOn;
      }),
      input->OnIndicatorLeft.Add([lights] { ToggleIndicator(lights(), Engine::IndicatorMode::Left); }),
      input->OnIndicatorRight.Add([lights] { ToggleIndicator(lights(), Engine::IndicatorMode::Right); }),
      input->OnIndicatorHazard.Add([lights] { ToggleIndicator(lights(), Engine::IndicatorMode::Hazard); }),
      input->OnGearShiftUp.Add([car] {
        if (car) car->ShiftTo(car->CurrentGear() + 1);
      }),
      input->OnGearShiftDown.Add([car] {
        if (car) car->ShiftTo(car->CurrentGear() - 1);
      }),
      input->OnNGear.Add([car](bool) {
        if (car) car->ShiftTo(0);
      }),
  };
}

void PlayerCarInput::Unsubscribe() {
  PlayerInputManager* input = PlayerInputManager::Instance(GetWorld());
  // An unfilled list means that nothing was subscribed; indexing it would run past its end.
  if (!input || handles_.size() != 9) {
    handles_.clear();
    return;
  }
  input->OnStartStopEngine.Remove(handles_[0]);
  input->OnLowBeamHeadlights.Remove(handles_[1]);
  input->OnHighBeamHeadlights.Remove(handles_[2]);
  input->OnIndicatorLeft.Remove(handles_[3]);
  input->OnIndicatorRight.Remove(handles_[4]);
  input->OnIndicatorHazard.Remove(handles_[5]);
  input->OnGearShiftUp.Remove(handles_[6]);
  input->OnGearShiftDown.Remove(handles_[7]);
  input->OnNGear.Remove(handles_[8]);
  handles_.clear();
}

}  // namespace GameAssets::Scripts::Input
