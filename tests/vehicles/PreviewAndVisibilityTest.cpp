/*
 * Steps a small engine world frame by frame and checks the menu camera's framing and orbit, then
 * how car models hide around a camera inside them. PreviewWorld wires input devices, fake screens,
 * a record source and a camera into one world; its tests change a device or the record, step time,
 * and read the rig back. VisibilityWorld does the same with a camera rig and models built on
 * demand. Both kinds of test need frames stepped between a change and its check, since the
 * controllers act on steps and not on the change itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "definitions/driving/CameraPresetData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/FakeGameplayScreens.h"
#include "systems/camera/CameraController.h"
#include "systems/camera/IPreviewCameraSource.h"
#include "systems/camera/PreviewCameraController.h"
#include "systems/camera/VisibilityController.h"
#include "ui/input/PlayerInputActions.h"
#include "ui/input/PlayerInputManager.h"

namespace GameAssets::Scripts::Cameras {
namespace {

using Engine::Vector3;

// Stands in for whatever shows a record in the menu. The tests write its fields directly and the
// camera reads them through the interface.
struct ShownRecord : IPreviewCameraSource {
  bool shown = false;
  CameraSettings framing;
  Engine::Transform* selection = nullptr;
  // The framing is written to out even when nothing is shown, so only the returned flag says
  // whether it counts.
  bool ShownRecordFraming(CameraSettings& out) const override {
    out = framing;
    return shown;
  }
  Engine::Transform* SelectionTarget() const override { return selection; }
};

// The menu camera framing a car at the origin, with the mouse and a gamepad driving the view.
struct PreviewWorld : ::testing::Test {
  // Serves as both the physics step and the frame length, so the two advance together: Seconds(1)
  // is 50 frames.
  static constexpr float kFrame = 0.02f;
  Engine::World world;
  // Declared after the world, so it is constructed second and destroyed first; the scope never
  // outlives the world it refers to.
  Engine::World::Scope scope{world};
  Engine::Input& input = Engine::Input::Of(world);
  Engine::GamepadDevice& pad = input.AddSource<Engine::GamepadDevice>();
  Engine::MouseDevice& mouse = input.AddSource<Engine::MouseDevice>();
  Data::CameraPresetData preset;
  ShownRecord record;
  FakeGameplayScreens* screens = nullptr;
  Input::PlayerInputManager* manager = nullptr;
  PreviewCameraController* camera = nullptr;
  Engine::Transform* car = nullptr;

  // The order matters: actions are registered before devices are bound to them, and the record
  // source and the screens exist before the camera object becomes active.
  PreviewWorld() {
    world.GetTime().fixedDeltaTime = kFrame;
    Input::PlayerInputActions::Register(input);
    pad.BindAxis(Engine::GamepadAxis::RightX, Input::PlayerInputActions::ViewDeltaX);
    pad.BindAxis(Engine::GamepadAxis::RightY, Input::PlayerInputActions::ViewDeltaY);
    mouse.Bind(Engine::MouseDevice::DeltaX, Input::PlayerInputActions::ViewDeltaX);
    mouse.Bind(0, Input::PlayerInputActions::LeftMouseButton);
    // The world gets the address of a member. The destructor body takes it back before the members
    // themselves are destroyed.
    world.RegisterSingle<IPreviewCameraSource>(&record);
    screens = Engine::GameObject::Create(world, "Screens")->AddComponent<FakeGameplayScreens>();
    screens->gamePlayScene = false;
    // A correction other than zero, so the field of view check can tell 30 + 2 from an uncorrected
    // 30.
    screens->fieldOfViewCorrection = 2;
    manager = Engine::GameObject::Create(world, "Input")->AddComponent<Input::PlayerInputManager>();
    car = &Engine::GameObject::Create(world, "Car")->GetTransform();
    preset.distance = 9;
    Engine::GameObject* go = Engine::GameObject::Create(world, "MenuCamera");
    // Kept inactive while the components are added and the preset is assigned, so the controller
    // already has its preset when it first becomes active.
    go->SetActive(false);
    go->AddComponent<Engine::Camera>();
    camera = go->AddComponent<PreviewCameraController>();
    camera->avatarSelectPresetData = &preset;
    go->SetActive(true);
    camera->targetTransform = car;
  }
  ~PreviewWorld() override { world.UnregisterSingle<IPreviewCameraSource>(&record); }
  void Seconds(float s) { world.StepSeconds(s, kFrame); }
  float Distance() const { return (camera->GetTransform().Position() - car->Position()).magnitude(); }
};

TEST_F(PreviewWorld, TheShownRecordsDistanceLessTheFixSetsTheFraming) {
  // With nothing shown the preset's 9 applies and settles at 5. The record's 10 then replaces it
  // and settles at 6. The seconds of stepping give the camera time to arrive before the distance
  // is measured.
  Seconds(4);
  EXPECT_NEAR(Distance(), 9 - 4, 0.05f) << "the preset without a record";
  record.shown = true;
  record.framing = {10, 0, 0};
  Seconds(5);
  EXPECT_NEAR(Distance(), 6, 0.05f);
  EXPECT_FLOAT_EQ(camera->GetGameObject().GetComponent<Engine::Camera>()->fieldOfView, 30 + 2);
}

TEST_F(PreviewWorld, TheMouseOrbitsOnlyWithItsButtonAndTheGamepadAtOnce) {
  mouse.MoveTo({5, 0});  // the mouse becomes the device (read after the frame's physics step)
  Seconds(1);
  ASSERT_EQ(manager->currentControllerType, Engine::ControllerKind::Mouse);
  // Taken after a second of settling, so later differences come from the input under test.
  const float yaw = camera->Rig().orbitY;
  mouse.MoveTo({45, 0});
  Seconds(0.1f);
  EXPECT_NEAR(camera->Rig().orbitY, yaw, 0.05f) << "no button held";
  EXPECT_FALSE(camera->allowRotation);
  // The button is held for a few frames before the mouse moves again, so the 35 units of travel to
  // 80 fall wholly within the press.
  mouse.SetButton(0, true);
  Seconds(0.1f);
  mouse.MoveTo({80, 0});
  Seconds(0.1f);
  EXPECT_GT(camera->Rig().orbitY, yaw);
  mouse.SetButton(0, false);

  // The stick needs no button. Its full deflection is held until it is set again, so the view goes
  // on turning through the two seconds that follow.
  pad.SetAxis(Engine::GamepadAxis::RightX, 1);
  pad.SetAxis(Engine::GamepadAxis::RightY, -1);
  Seconds(0.1f);
  EXPECT_TRUE(camera->allowRotation);
  const float turned = camera->Rig().orbitY;
  Seconds(2);
  EXPECT_GT(camera->Rig().orbitY, turned);
  EXPECT_FLOAT_EQ(camera->Rig().orbitX, camera->orbitLimit) << "the pitch stops at the limit";
  pad.SetAxis(Engine::GamepadAxis::RightY, 1);
  // Two seconds the other way are enough to run from the limit to the lower end of the pitch,
  // which is exactly 0 and not a negative angle.
  Seconds(2);
  EXPECT_FLOAT_EQ(camera->Rig().orbitX, 0);
}

// A model with a unit box at the origin, two renderers and a sub-model, and the rig to test with.
struct VisibilityWorld : ::testing::Test {
  Engine::World world;
  Engine::World::Scope scope{world};
  CameraController* rig = Engine::GameObject::Create(world, "Rig")->AddComponent<CameraController>();

  // Builds the model inactive, so its box, view flag and renderers are all in place before the
  // controller wakes. The box reaches far enough for a camera at 0.5 to be inside and one at 3 to
  // be outside.
  VisibilityController* Model(const char* name, bool firstPerson, bool withBox = true) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->SetActive(false);
    if (withBox) go->AddComponent<Engine::BoxCollider>()->SetSize({2, 2, 2});
    auto* controller = go->AddComponent<VisibilityController>();
    controller->activeOnFirstPersonView = firstPerson;
    for (int i = 0; i < 2; ++i) {
      Engine::GameObject* part = Engine::GameObject::Create(world, "Part");
      part->GetTransform().SetParent(&go->GetTransform(), false);
      controller->entityRenderers.push_back({part->AddComponent<Engine::Renderer>(), false});
    }
    go->SetActive(true);
    return controller;
  }
  // One disabled renderer is enough for false, and an empty list counts as shown.
  static bool Shown(const VisibilityController& c) {
    for (const VisibleObject& v : c.entityRenderers)
      if (!v.renderer->Enabled()) return false;
    return true;
  }
};

TEST_F(VisibilityWorld, TheModelHidesWhileTheCameraIsInsideItsBoxInItsViews) {
  struct Case {
    const char* name;
    bool activeOnFirstPerson;
    CameraController::CameraMode mode;
    Vector3 cameraAt;
    bool disabled;
    bool shown;
  };
  using M = CameraController::CameraMode;
  const Case cases[] = {
      {"outside view, camera inside", false, M::Tps, {0.5f, 0, 0}, false, false},
      {"outside view, camera out", false, M::Tps, {3, 0, 0}, false, true},
      {"outside view, wheel camera inside", false, M::Wheel, {0, 0.5f, 0}, false, false},
      {"outside view in the cockpit", false, M::Fps, {0, 0, 0}, false, true},
      {"cockpit view in the cockpit", true, M::Fps, {0, 0, 0}, false, false},
      {"cockpit view behind the car", true, M::Tps, {0, 0, 0}, false, true},
      {"disabled", false, M::Tps, {0, 0, 0}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VisibilityController* model = Model(c.name, c.activeOnFirstPerson);
    // Lets the new model run a frame before the mode, the camera position and the disabled flag
    // are set for the case.
    world.Step(0.02f);
    rig->cameraMode = c.mode;
    rig->CacheTransform().SetPosition(c.cameraAt);
    model->disabled = c.disabled;
    world.Step(0.02f);
    EXPECT_EQ(Shown(*model), c.shown);
    EXPECT_EQ(model->GetGameObject().Layer(), VisibilityController::kIgnoreRaycastLayer);
    // The step after this lets the removal finish, so the next case does not share the world with
    // the old model.
    Engine::Destroy(&model->GetGameObject());
    world.Step(0.02f);
  }
}

TEST_F(VisibilityWorld, AHiddenModelShowsWhenTheModeTurnsAndHidesItsSubModelsToo) {
  VisibilityController* car = Model("Car", false);
  VisibilityController* door = Model("Door", false, /*withBox=*/false);  // switched only by the car
  door->HideRenderers(false);
  car->subObjects.emplace_back(door);
  world.Step(0.02f);
  rig->CacheTransform().SetPosition({0, 0, 0});
  world.Step(0.02f);
  EXPECT_FALSE(Shown(*car));
  EXPECT_FALSE(Shown(*door));
  // The camera stays at the origin, inside the box; only the mode changes. A model not meant for
  // the first-person view must come back on that alone, and bring its sub-model with it.
  rig->cameraMode = CameraController::CameraMode::Fps;
  world.Step(0.02f);
  EXPECT_TRUE(Shown(*car));
  EXPECT_TRUE(Shown(*door));

  // Changes made by others between state changes stay.
  car->entityRenderers[0].renderer->SetEnabled(false);
  // Neither mode nor position has changed, so the controller must not write the renderers again.
  // Rewriting them every frame would switch this one back on.
  world.Step(0.02f);
  EXPECT_FALSE(car->entityRenderers[0].renderer->Enabled());
}

}  // namespace
}  // namespace GameAssets::Scripts::Cameras
