#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/InputTypes.h"
#include "ui/input/IPlayerInputManager.h"
#include "ui/input/PlayerInputState.h"

namespace Engine {
class Input;
}

namespace GameAssets::Scripts::Input {

class IInputScreens;

// Receives "OnSelectedEvent" when the input manager re-selects a button on its object.
class ISelectedEventReceiver {
 public:
  virtual ~ISelectedEventReceiver() = default;
  virtual void OnSelectedEvent() = 0;
};

// The one source of player input for the process. Every frame it reads the named actions of the
// input map into the input state and runs the map, pause, photo, reset and camera buttons; every
// physics step it reads view, steering, pedals, movement and jump. Driving events switch the
// pedals, movement and buttons off with `blockInput` (steering and the pause button stay live).
// It keeps the interface selection alive for gamepad navigation and raises the car buttons'
// events to the cars that subscribe. Kept across scene loads; a later duplicate removes its own
// object.
class PlayerInputManager : public Engine::Behaviour, public IPlayerInputManager {
 public:
  static constexpr const char* kMobileInputTag = "MobileInput";
  static constexpr float kTiltSteerScale = 4.5f;
  static constexpr float kBigMapViewScale = 1.5f;
  static constexpr int32_t kTiltControlsMode = 1;

  static PlayerInputManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? Instance(*w) : nullptr;
  }
  static PlayerInputManager* Instance(Engine::World& world) { return world.Single<PlayerInputManager>(); }

  bool debug = false;
  bool blockInput = false;
  Engine::Vector3 acceleration;
  Engine::ControllerKind currentControllerType = Engine::ControllerKind::Keyboard;
  bool toggleSprint = false;

  template <class V>
  void Fields(V& v) {
    v("debug", debug);
  }

  // The input state; writable by other parts for the values without a source.
  PlayerInputState& State() { return state_; }
  const PlayerInputState& State() const { return state_; }
  Engine::Vector2 ViewDelta() const { return state_.viewDelta; }
  Engine::Vector2 MoveDelta() const override { return state_.moveDelta; }
  bool Jump() const override { return state_.jump; }
  const Engine::VehicleInputs& CarInputs() const { return state_.car; }
  bool LookBack() const { return state_.lookBack; }
  bool Sprint() const { return state_.sprint; }
  bool Activate() const { return state_.activate; }
  bool LeftMouseButton() const { return state_.leftMouseButton; }

  bool BlockInput() const override { return blockInput; }
  void SetBlockInput(bool block) override { blockInput = block; }

  // The car buttons' events; raising one with no subscriber does nothing.
  Engine::Event<> OnChangeCamera;
  Engine::Event<> OnStartStopEngine;
  Engine::Event<> OnLowBeamHeadlights;
  Engine::Event<> OnHighBeamHeadlights;
  Engine::Event<> OnIndicatorLeft;
  Engine::Event<> OnIndicatorRight;
  Engine::Event<> OnIndicatorHazard;
  Engine::Event<> OnGearShiftUp;
  Engine::Event<> OnGearShiftDown;
  Engine::Event<bool> OnNGear;
  Engine::Event<> OnTrailerDetach;
  Engine::Event<> OnRecord;
  Engine::Event<> OnReplay;
  Engine::Event<bool> OnSlowMotion;

  // What on-screen controls invoke.
  void StartStopEngine() { OnStartStopEngine.Invoke(); }
  void LowBeamLights() { OnLowBeamHeadlights.Invoke(); }
  void HighBeamLights() { OnHighBeamHeadlights.Invoke(); }
  void IndicatorLeft() { OnIndicatorLeft.Invoke(); }
  void IndicatorRight() { OnIndicatorRight.Invoke(); }
  void IndicatorHazard() { OnIndicatorHazard.Invoke(); }
  void GearShiftUp() { OnGearShiftUp.Invoke(); }
  void GearShiftDown() { OnGearShiftDown.Invoke(); }
  void NGear() { OnNGear.Invoke(true); }
  void TrailerDetach() { OnTrailerDetach.Invoke(); }
  void Record() { OnRecord.Invoke(); }
  void Replay() { OnReplay.Invoke(); }
  void SlowMotion() { OnSlowMotion.Invoke(true); }
  void ChangeCamera() { OnChangeCamera.Invoke(); }

  // The button handlers: each does nothing without its screen.
  void OnPause();
  void OnShowMap();
  void OnShowPhotoCamera();
  void OnResetCarPosition();

  // Makes the object the event system's selection (skipped while the event system is itself
  // changing it) and remembers it; a button or toggle on it is selected, else an input field is
  // selected and activated for typing.
  void SetNewSelection(Engine::GameObject* newSelection) override;
  Engine::GameObject* Selected() const { return selected_.Get(); }

  // The character controller's pointer queries: never a touch, always the origin.
  Engine::Vector3 PointerPosition() const { return Engine::Vector3::zero; }
  bool TouchDetected() const { return false; }

  // Before each update of the input sources: in tilt mode the device's acceleration goes to axes
  // 9, 10 and 11 of the touch controls.
  void OnInputUpdate();
  // The per-frame and per-physics-step readings (the frame loop calls them).
  void GetInput();
  void GetFixedInput();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  Engine::Input& Actions() const;
  IInputScreens* Screens() const;
  Engine::Vector2 RawViewDelta() const;
  // Keeps this frame's pointer motion until a physics step takes it.
  void TakeFrameViewDelta();
  void ReadDeviceKind();
  void KeepSelection();

  PlayerInputState state_;
  // Pointer motion of the frames since the last physics step took it: a frame without a step
  // loses none of it, and a frame with two steps hands it to the first only.
  Engine::Vector2 pendingViewDelta_;
  uint64_t viewDeltaFrame_ = 0;
  Engine::Ref<Engine::GameObject> selected_;
  Engine::Ref<Engine::GameObject> previousSelection_;
  uint64_t inputUpdateHandle_ = 0;
  bool instance_ = false;
};

}  // namespace GameAssets::Scripts::Input
