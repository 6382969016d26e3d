/*
 * Reads the engine's input actions into one shared state and turns button presses into screen
 * commands or events. Before the engine updates its sources, a hook feeds the tilt reading to the
 * touch controls; Update handles buttons once a frame, and FixedUpdate reads the continuous
 * controls. Pointer motion links the two: frames add it to a pending sum and the physics step
 * empties it. Both readers pass through a chain of early returns, so the place of a line decides
 * which screens and blocks it obeys.
 */
#include "ui/input/PlayerInputManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/ui/EventSystem.h"
#include "ui/input/IInputScreens.h"
#include "ui/input/PlayerInputActions.h"

namespace GameAssets::Scripts::Input {

using A = PlayerInputActions;

void PlayerInputManager::Awake() {
  Engine::World& world = GetWorld();
  if (!world.RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  // Set only for the instance that won the registration; OnDestroy, Update and FixedUpdate test
  // it, so a duplicate awaiting destruction neither reads input nor unregisters the real one.
  instance_ = true;
  world.RegisterSingle<IPlayerInputManager>(this);
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
  Engine::EventSystem::Of(world).enabled = true;
  inputUpdateHandle_ = Actions().beforeUpdate.Add([this] { OnInputUpdate(); });
}

void PlayerInputManager::OnDestroy() {
  if (!instance_) return;
  Engine::World& world = GetWorld();
  // The hook captures `this`, so it must be removed before the object is gone.
  Actions().beforeUpdate.Remove(inputUpdateHandle_);
  world.UnregisterSingle(this);
  world.UnregisterSingle<IPlayerInputManager>(this);
}

void PlayerInputManager::Update() {
  if (!instance_) return;
  TakeFrameViewDelta();
  GetInput();
  KeepSelection();
}

void PlayerInputManager::FixedUpdate() {
  if (instance_) GetFixedInput();
}

Engine::Input& PlayerInputManager::Actions() const { return Engine::Input::Of(GetWorld()); }

IInputScreens* PlayerInputManager::Screens() const { return IInputScreens::Instance(GetWorld()); }

void PlayerInputManager::OnInputUpdate() {
  IInputScreens* screens = Screens();
  if (!screens || screens->ControlsMode() != kTiltControlsMode) return;
  Engine::Input& input = Actions();
  acceleration = input.Acceleration();
  if (auto* touch = input.FindSource<Engine::TouchController>(kMobileInputTag)) {
    touch->SetAxis(9, acceleration.x);
    touch->SetAxis(10, acceleration.y);
    touch->SetAxis(11, acceleration.z);
  }
}

Engine::Vector2 PlayerInputManager::RawViewDelta() const {
  Engine::Input& input = Actions();
  Engine::Vector2 delta{input.GetAxis(A::ViewDeltaX), input.GetAxis(A::ViewDeltaY)};
  if (currentControllerType == Engine::ControllerKind::Joystick) delta = delta * 2.0f;
  return delta;
}

void PlayerInputManager::TakeFrameViewDelta() {
  const uint64_t frame = GetWorld().GetTime().frameCount;
  // The frame number keeps motion from being added twice: with two physics steps in one frame, the
  // first adds it, and the second and Update find the number unchanged.
  if (frame == viewDeltaFrame_) return;
  viewDeltaFrame_ = frame;
  pendingViewDelta_ = pendingViewDelta_ + RawViewDelta();
}

void PlayerInputManager::ReadDeviceKind() {
  Engine::Input& input = Actions();
  for (const int action : {A::DeviceKindActionA, A::DeviceKindActionB}) {
    if (!input.FindAction(action)) continue;
    const std::vector<Engine::ControllerKind> kinds = input.CurrentSourceKinds(action);
    // An action without a current source leaves the kind as it was.
    if (!kinds.empty()) currentControllerType = kinds.front();
  }
}

void PlayerInputManager::GetInput() {
  ReadDeviceKind();
  IInputScreens* screens = Screens();
  if (screens && screens->LoadingInProgress()) return;
  Engine::Input& input = Actions();
  // Sits above the scene check, so the map button works outside the open world too, while pause
  // needs that scene.
  if (input.GetButtonDown(A::Map)) OnShowMap();
  state_.leftMouseButton = input.GetButton(A::LeftMouseButton);
  if (screens && screens->BigMapVisible()) state_.viewDelta = RawViewDelta() * kBigMapViewScale;
  // Follows the big map's line, so photo mode's scaling wins if both are visible.
  if (screens && screens->PhotoModeVisible()) state_.viewDelta = RawViewDelta() * screens->Sensitivity();
  if (!screens || !screens->InGamePlayScene()) return;
  // Precedes the open-screen check so that the same button can also close the menu it opened.
  if (input.GetButtonDown(A::Pause)) OnPause();
  if (screens->HasActiveUi() || blockInput) return;
  if (input.GetButtonDown(A::PhotoCamera)) OnShowPhotoCamera();
  if (input.GetButtonDown(A::ResetPosition)) OnResetCarPosition();
  if (input.GetButtonDown(A::ChangeCamera)) OnChangeCamera.Invoke();
  if (screens->InsideProperty()) {
    // Entering a home ends a running sprint, and the button must be used again outside.
    if (toggleSprint) toggleSprint = state_.sprint = false;
  } else if (input.GetButtonUp(A::Sprint)) {
    // Sprint switches on release: the first release turns it on, the next turns it off.
    toggleSprint = !toggleSprint;
    state_.sprint = toggleSprint;
  }
  state_.activate = input.GetButton(A::Activate);
}

void PlayerInputManager::GetFixedInput() {
  IInputScreens* screens = Screens();
  if (screens && screens->LoadingInProgress()) {
    pendingViewDelta_ = Engine::Vector2::zero;  // motion behind the loading screen turns nothing
    return;
  }
  // A stick's view value holds for every step; the pointer's motion is handed out once.
  TakeFrameViewDelta();
  const Engine::Vector2 view =
      currentControllerType == Engine::ControllerKind::Joystick ? RawViewDelta() : pendingViewDelta_;
  pendingViewDelta_ = Engine::Vector2::zero;
  state_.viewDelta = view * (screens ? screens->Sensitivity() : 1.0f);
  if (!screens || !screens->InGamePlayScene()) return;
  Engine::Input& input = Actions();
  // Has to stay above the block check to keep steering live; in tilt mode a reading of 0.2 gives
  // 0.9.
  state_.car.steer = screens->ControlsMode() == kTiltControlsMode ? input.GetAxis(A::TiltHorizontal) * kTiltSteerScale
                                                                  : input.GetAxis(A::Steering);
  if (blockInput) return;
  state_.car.throttle = input.GetAxis(A::Throttle);
  state_.car.brake = input.GetAxis(A::Brake);
  state_.car.handbrake = input.GetAxis(A::Handbrake);
  state_.car.nitro = input.GetAxis(A::NOS);
  state_.lookBack = input.GetButton(A::LookBack);
  state_.moveDelta = {input.GetAxis(A::MoveDeltaX), input.GetAxis(A::MoveDeltaY)};
  state_.jump = input.GetButton(A::Jump);
}

void PlayerInputManager::OnPause() {
  IInputScreens* screens = Screens();
  if (screens) screens->TogglePauseMenu();
  if (debug) Engine::Log::Info("OnPause");
}

void PlayerInputManager::OnShowMap() {
  IInputScreens* screens = Screens();
  if (screens) screens->ToggleBigMap();
  if (debug) Engine::Log::Info("OnShowMap");
}

void PlayerInputManager::OnShowPhotoCamera() {
  IInputScreens* screens = Screens();
  if (screens) screens->TogglePhotoCamera();
  if (debug) Engine::Log::Info("OnShowPhotoCamera");
}

void PlayerInputManager::OnResetCarPosition() {
  if (IInputScreens* screens = Screens()) screens->ResetCarPosition();
}

}  // namespace GameAssets::Scripts::Input
