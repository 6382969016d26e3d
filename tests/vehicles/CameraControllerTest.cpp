#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "definitions/driving/CameraPresetData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/VehicleCameras.h"
#include "support/FakeCameraPlayer.h"
#include "support/FakeGameplayScreens.h"
#include "support/SeatedVehicle.h"
#include "systems/camera/CameraController.h"
#include "ui/input/PlayerInputActions.h"
#include "ui/input/PlayerInputManager.h"

namespace GameAssets::Scripts::Cameras {
namespace {

using Mode = CameraController::CameraMode;
using Engine::Vector3;

// The gameplay rig over a stand-in player: the avatar at the origin, a car whose seat 0 has a
// cockpit and a wheel anchor (both optional per test), the gamepad's view stick through the input
// manager, and every preset 5 behind at the height of the target. One frame is one physics step.
struct CameraWorld : ::testing::Test {
  static constexpr float kFrame = 0.02f;
  Engine::World world;
  Engine::World::Scope scope{world};
  // The initialisers run in declaration order. The pad and the car are created from world, so they
  // must stay below it.
  Engine::GamepadDevice& pad = Engine::Input::Of(world).AddSource<Engine::GamepadDevice>();
  Data::CameraPresetData preset;
  FakeGameplayScreens* screens = nullptr;
  FakeCameraPlayer* player = nullptr;
  Input::PlayerInputManager* input = nullptr;
  TestSupport::SeatedVehicle& car = TestSupport::SeatedVehicle::Create(world, 1);
  Engine::Transform* avatar = nullptr;
  CameraController* rig = nullptr;

  CameraWorld() {
    // The physics step is made equal to the frame length, so one call of Step covers one physics
    // step.
    world.GetTime().fixedDeltaTime = kFrame;
    Input::PlayerInputActions::Register(Engine::Input::Of(world));
    pad.BindAxis(Engine::GamepadAxis::RightX, Input::PlayerInputActions::ViewDeltaX);
    pad.BindAxis(Engine::GamepadAxis::RightY, Input::PlayerInputActions::ViewDeltaY);
    preset.distance = 5;
    screens = Engine::GameObject::Create(world, "Screens")->AddComponent<FakeGameplayScreens>();
    input = Engine::GameObject::Create(world, "Input")->AddComponent<Input::PlayerInputManager>();
    player = Engine::GameObject::Create(world, "Player")->AddComponent<FakeCameraPlayer>();
    avatar = &Engine::GameObject::Create(world, "Avatar")->GetTransform();
    player->characterTarget = avatar;
    player->car.cameraTarget = car.Anchor("CarCameraTarget", {0, 1, 0});
    car.Seat(0).cockpitCameraTransform = car.Anchor("Cockpit", {0, 1, 0.5f});
    car.Seat(0).wheelCameraTransform = car.Anchor("Wheel", {1, 0.3f, 1});
    Engine::GameObject* go = Engine::GameObject::Create(world, "CameraRig");
    // The rig is built inactive so that its presets are assigned before activation lets it start.
    go->SetActive(false);
    rig = go->AddComponent<CameraController>();
    // The seven slots are reached through their addresses and share one preset, so changing that
    // preset changes all of these views together. A new preset slot in the rig needs an entry here
    // too.
    for (Data::CameraPresetData** p :
         {&rig->vehicleTpsModePresetData, &rig->vehicleCockpitModePresetData, &rig->vehicleWheelModePresetData,
          &rig->avatarOutdoorModeTpsPresetData, &rig->avatarIndoorModeTpsPresetData, &rig->avatarDeathModeTpsPresetData,
          &rig->previewModeTpsPresetData})
      *p = &preset;
    go->SetActive(true);
  }

  // Changes the player's record and runs no frame; callers step the world themselves.
  void Drive() { player->vehicle = &car; }
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  void Seconds(float s) { world.StepSeconds(s, kFrame); }
  // The heading in degrees. It can wrap round a full turn, so the tests compare headings through
  // DeltaAngle and not by subtraction.
  float Yaw() const { return rig->CacheTransform().Rotation().eulerAngles().y; }
  // The cinematic kind also needs a pivot, because the rig is attached to that pivot and not to
  // the camera object itself.
  Engine::GameObject* SceneCamera(bool cinematic) {
    Engine::GameObject* go = Engine::GameObject::Create(world, cinematic ? "Cinematic" : "Fixed");
    if (!cinematic) {
      go->AddComponent<Engine::VehicleFixedCamera>();
      return go;
    }
    auto* camera = go->AddComponent<Engine::VehicleCinematicCamera>();
    Engine::GameObject* pivot = Engine::GameObject::Create(world, "Pivot");
    pivot->GetTransform().SetParent(&go->GetTransform(), false);
    camera->pivot = pivot;
    return go;
  }
};

// Runs one car through several outfits. Each case starts on the behind view and ends by leaving
// the car, so that nothing carries over to the next.
TEST_F(CameraWorld, TheModeCycleSkipsWhatTheCarAndSceneLack) {
  struct Case {
    const char* name;
    bool cockpit, wheel, fixed, cinematic;
    // The mode expected after each press, starting from the behind view. The last entry shows the
    // cycle wrapping: with nothing fitted, Tps is followed by Tps.
    std::vector<Mode> cycle;
  };
  const std::vector<Case> cases = {
      {"both anchors, no scene cameras", true, true, false, false, {Mode::Fps, Mode::Wheel, Mode::Tps, Mode::Fps}},
      {"everything",
       true,
       true,
       true,
       true,
       {Mode::Fps, Mode::Wheel, Mode::Fixed, Mode::Cinematic, Mode::Tps, Mode::Fps}},
      {"no anchors, a cinematic camera", false, false, false, true, {Mode::Cinematic, Mode::Tps, Mode::Cinematic}},
      {"nothing", false, false, false, false, {Mode::Tps, Mode::Tps}},
  };
  Drive();
  // A copy, because the cases clear the anchors in the seat itself and later ones need them back.
  const Varkendel::VehicleSeat anchors = car.Seat(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    car.Seat(0).cockpitCameraTransform = c.cockpit ? anchors.cockpitCameraTransform : nullptr;
    car.Seat(0).wheelCameraTransform = c.wheel ? anchors.wheelCameraTransform : nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> sceneCameras;
    if (c.fixed) sceneCameras.emplace_back(SceneCamera(false));
    if (c.cinematic) sceneCameras.emplace_back(SceneCamera(true));
    // Lets a frame pass with the new anchors and scene cameras before the first press.
    Frame();
    for (Mode expected : c.cycle) {
      input->ChangeCamera();  // the camera button's event
      Frame();
      EXPECT_EQ(rig->cameraMode, expected);
    }
    // Leaving the car resets the cycle: the next change from the behind view is the first.
    player->vehicle = nullptr;
    Frame();
    EXPECT_EQ(rig->cameraMode, Mode::Tps);
    EXPECT_EQ(rig->cameraSwitchCount, 0);
    EXPECT_EQ(rig->CacheTransform().Parent(), nullptr);
    for (auto& go : sceneCameras) Engine::Destroy(go.Get());
    Frame();  // the scene cameras are gone before the next ones come
    Drive();
  }
  // The last case left the seat without anchors. With both restored, the first change must lead to
  // the cockpit, this time through the rig's own call and not the button.
  car.Seat(0) = anchors;
  rig->ChangeCamera();
  Frame();
  EXPECT_EQ(rig->cameraMode, Mode::Fps);
}

TEST_F(CameraWorld, AModeAskedForIsIgnoredInTheCockpitAndTakenElsewhere) {
  Engine::GameObject* cinematic = SceneCamera(true);
  Drive();
  Frame();
  rig->ChangeCamera();
  Frame();
  ASSERT_EQ(rig->cameraMode, Mode::Fps);
  // The scene does have a cinematic camera, so staying in the cockpit comes from the current mode
  // and not from a missing camera.
  rig->ChangeCamera(Mode::Cinematic);
  Frame();
  EXPECT_EQ(rig->cameraMode, Mode::Fps);

  // This second step of the cycle leaves the cockpit, so the request for Tps on the next line is
  // accepted. The two steps so far are the count of 2 checked at the end.
  rig->ChangeCamera();  // wheel
  rig->ChangeCamera(Mode::Tps);
  Frame();
  ASSERT_EQ(rig->cameraMode, Mode::Tps);
  rig->ChangeCamera(Mode::Cinematic);
  // The mode has been asked for, but the rig is attached to the pivot in the next frame, so it has
  // no parent yet.
  EXPECT_EQ(rig->CacheTransform().Parent(), nullptr);
  Frame();
  EXPECT_EQ(rig->CacheTransform().Parent(),
            &cinematic->GetComponent<Engine::VehicleCinematicCamera>()->pivot->GetTransform());
  EXPECT_EQ(rig->CacheTransform().LocalPosition(), (Vector3{0, 1, 0}));
  EXPECT_FLOAT_EQ(rig->targetFieldOfView, 30);
  EXPECT_EQ(rig->cameraSwitchCount, 2) << "asking for a mode leaves the cycle where it was";
}

TEST_F(CameraWorld, AfterAModeChangeOrbitingWaitsTwoSecondsAndTheResetThree) {
  Drive();
  rig->ChangeCamera();
  rig->ChangeCamera();
  Frame();
  ASSERT_EQ(rig->cameraMode, Mode::Wheel);
  // Outlasts both the 2 s wait and the 3 s reset, so the change below starts from a state where
  // orbiting is allowed.
  Seconds(3.5f);
  ASSERT_TRUE(rig->allowCameraInput);
  rig->ChangeCamera(Mode::Tps);
  Frame();
  EXPECT_TRUE(rig->blockCameraInput);
  // With the frame above, about 2.22 s have passed: more than the 2 s wait, less than the 3 s
  // reset.
  Seconds(2.2f);
  EXPECT_LE(rig->ModeChangeTimer(), 0);
  EXPECT_FALSE(rig->allowCameraInput) << "the reset still blocks";
  // Now about 3.22 s after the change, so the reset has ended too.
  Seconds(1.0f);
  EXPECT_TRUE(rig->allowCameraInput);
}

// A race's finish asks for the cinematic view and its reset for the behind view again. Without a
// cinematic camera the first changes nothing (it used to block orbiting for 3 s); after the second
// orbiting waits its 2 s as after any change of view, then the right stick turns the stopped car's
// view as it does before the race.
TEST_F(CameraWorld, AfterARaceTheStickTurnsTheStoppedCarsView) {
  Drive();
  // Waits out the delays that follow entering the car, so a later block can be put down to the
  // requests below.
  Seconds(4);
  ASSERT_TRUE(rig->allowCameraInput);
  rig->ChangeCamera(Mode::Cinematic);  // the finish: no cinematic camera in the scene
  Frame();
  EXPECT_EQ(rig->cameraMode, Mode::Tps);
  EXPECT_FALSE(rig->blockCameraInput);
  EXPECT_TRUE(rig->allowCameraInput);
  Seconds(2);
  rig->ChangeCamera(Mode::Tps);  // the race's reset
  Frame();
  pad.SetAxis(Engine::GamepadAxis::RightX, 0.8f);
  Seconds(1);
  EXPECT_FALSE(rig->allowCameraInput) << "orbiting waits 2 s after a change of view";
  // About 2.5 s after the request, which is past the 2 s wait but short of a 3 s reset. The view
  // was Tps before and after, so no reset may be holding the stick here.
  Seconds(1.5f);
  ASSERT_TRUE(rig->allowCameraInput);
  const float before = Yaw();
  Seconds(1);
  pad.SetAxis(Engine::GamepadAxis::RightX, 0);
  EXPECT_GT(Engine::Mathf::Abs(Engine::Mathf::DeltaAngle(before, Yaw())), 10);

  // With a cinematic camera the finish's view is taken, and the way back waits as any change does.
  SceneCamera(true);
  rig->ChangeCamera(Mode::Cinematic);
  Frame();
  EXPECT_EQ(rig->cameraMode, Mode::Cinematic);
  rig->ChangeCamera(Mode::Tps);
  Frame();
  EXPECT_TRUE(rig->blockCameraInput);
}

TEST_F(CameraWorld, TheBehindViewWidensWithSpeed) {
  struct Case {
    float speed;
    float fov;
  };
  screens->fieldOfViewCorrection = 5;
  Drive();
  // The angle rises from 45 at rest to 60 at speed 150 and then stays there. Speed 75 is halfway,
  // so 45 + 15 * 0.5 = 52.5. The screens' correction of 5 is added on top.
  for (const Case c : {Case{0, 45}, Case{75, 52.5f}, Case{150, 60}, Case{280, 60}}) {
    SCOPED_TRACE(c.speed);
    player->car.speed = c.speed;
    Frame();
    EXPECT_FLOAT_EQ(rig->targetFieldOfView, c.fov + 5);
  }
  // The target angle is set at once but the camera eases towards it, hence the wait and the
  // tolerance. The last case leaves the target at 60 + 5 = 65.
  Seconds(2);
  EXPECT_NEAR(rig->gameCamera->fieldOfView, 65, 0.1f);
  // The cockpit has its own angle of 55, which does not depend on the speed of 280 still set, and
  // the same correction of 5.
  rig->ChangeCamera();
  Frame(2);
  EXPECT_FLOAT_EQ(rig->gameCamera->nearClipPlane, 0.1f);
  EXPECT_FLOAT_EQ(rig->targetFieldOfView, 55 + 5);
}

TEST_F(CameraWorld, AtSpeedTheCameraSwingsBackBehindTheCarOnceThePlayerStopsOrbiting) {
  struct Case {
    float speed;
    bool swingsBack;
  };
  Drive();
  for (const Case c : {Case{20, true}, Case{5, false}}) {
    SCOPED_TRACE(c.speed);
    player->car.speed = c.speed;
    // Gives the view time to settle at the new speed before the stick is pushed.
    Seconds(1.5f);
    pad.SetAxis(Engine::GamepadAxis::RightX, 1);
    Seconds(0.6f);
    pad.SetAxis(Engine::GamepadAxis::RightX, 0);
    Seconds(0.5f);  // settled, and still within the second of orbit
    const float orbited = Yaw();
    EXPECT_GT(Engine::Mathf::Abs(Engine::Mathf::DeltaAngle(0, orbited)), 20);
    // Three seconds after the stick was released, well past the second that still counts as
    // orbiting. At speed 20 the view is back at heading 0, behind the unturned car; at 5 it stays
    // where the player left it.
    Seconds(2.5f);
    if (c.swingsBack) {
      EXPECT_NEAR(Engine::Mathf::DeltaAngle(0, Yaw()), 0, 1);
    } else {
      EXPECT_NEAR(Engine::Mathf::DeltaAngle(orbited, Yaw()), 0, 5);
    }
  }
}

TEST_F(CameraWorld, AWallPullsTheCameraInAndATriggerDoesNot) {
  Drive();
  player->car.speed = 20;  // the view stays behind the car
  for (const bool trigger : {false, true}) {
    SCOPED_TRACE(trigger ? "trigger" : "wall");
    Engine::GameObject* wall = Engine::GameObject::Create(world, "Wall");
    // The wall stands between the target at z = 0 and the camera's usual place near z = -4.92, and
    // is wide enough to cover the line between them.
    wall->GetTransform().SetPosition({0, 1, -3});
    auto* box = wall->AddComponent<Engine::BoxCollider>();
    box->SetSize({20, 20, 0.2f});
    box->SetIsTrigger(trigger);
    Seconds(2);
    const float z = rig->CacheTransform().Position().z;
    if (trigger) {
      // With nothing in the way the camera keeps its distance of 5 at a pitch of 10 degrees: 5 *
      // cos 10° is about 4.92 behind the target.
      EXPECT_NEAR(z, -4.92f, 0.05f);
    } else {
      // The wall's near face is at -3 + 0.1 = -2.9. The camera stops 0.6 short of it along the
      // view line, which gives a z of about -2.31.
      EXPECT_NEAR(z, -2.9f + 0.6f * Engine::Mathf::Cos(10 * Engine::Mathf::Deg2Rad), 0.05f);
    }
    // Removed, with a frame to take effect, so that the second pass meets the trigger alone.
    Engine::Destroy(wall);
    Frame();
  }
}

TEST_F(CameraWorld, APreviewTargetKeepsThePitchBetweenLevelAndFiftyWithoutPullIn) {
  Engine::GameObject* bay = Engine::GameObject::Create(world, "Bay");
  bay->GetTransform().SetPosition({0, 0, 10});
  Engine::GameObject* wall = Engine::GameObject::Create(world, "Wall");
  // Two units in front of the bay and so inside the preview distance of 4. A pull-in would shorten
  // the distance measured below.
  wall->GetTransform().SetPosition({0, 0, 8});
  wall->AddComponent<Engine::BoxCollider>()->SetSize({40, 40, 0.2f});
  rig->SetPreview(&bay->GetTransform(), 4);
  // The player is in a car as well, which shows that the preview target takes precedence over it.
  Drive();
  // Each push lasts long enough to reach its limit: full down on the stick ends at 50, full up at
  // 0. The second push leaves the view level for the distance check.
  for (const float stick : {-1.0f, 1.0f}) {
    pad.SetAxis(Engine::GamepadAxis::RightY, stick);
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(rig->Rig().orbitX, stick < 0 ? 50 : 0);
  }
  EXPECT_EQ(rig->cameraMode, Mode::Tps);
  EXPECT_NEAR((rig->CacheTransform().Position() - bay->GetTransform().Position()).magnitude(), 4, 0.1f);
  EXPECT_EQ(rig->CacheTargetTransform(), &bay->GetTransform());
  // A null target ends the preview, and the next frame goes back to the car's own target.
  rig->SetPreview(nullptr, 0);
  Frame();
  EXPECT_EQ(rig->CacheTargetTransform(), player->car.cameraTarget);
}

TEST_F(CameraWorld, TwoQuickCollisionsGiveOneShakeEndingAfterTheFirst) {
  Drive();
  Frame();
  rig->OnVehicleCollision();
  Seconds(0.1f);
  rig->OnVehicleCollision();
  EXPECT_TRUE(rig->Shaking());
  // Now 0.22 s after the first hit but 0.12 s after the second. The shake is over, so the second
  // hit did not extend it.
  Seconds(0.12f);
  EXPECT_FALSE(rig->Shaking());
  // Waits on to show that the second hit was not kept for a later shake, and that the camera is
  // back at its resting place.
  Seconds(0.2f);
  EXPECT_FALSE(rig->Shaking());
  EXPECT_EQ(rig->gameCamera->GetTransform().LocalPosition(), Vector3::zero);

  rig->ChangeCamera();
  rig->ChangeCamera();  // the wheel view does not shake
  Frame();
  rig->OnVehicleCollision();
  EXPECT_FALSE(rig->Shaking());
}

TEST_F(CameraWorld, OnFootTheViewFollowsTheStateAndNothingRunsBeforeThePlayerExists) {
  Engine::GameObject* lying = Engine::GameObject::Create(world, "RagdollTarget");
  lying->GetTransform().SetPosition({3, 0, 3});
  player->ragdollTarget = &lying->GetTransform();
  Frame();
  EXPECT_EQ(rig->CacheTargetTransform(), avatar);
  EXPECT_FLOAT_EQ(rig->targetFieldOfView, 50);
  player->characterState = 5;  // dead
  Frame();
  EXPECT_EQ(rig->CacheTargetTransform(), &lying->GetTransform());

  // From here the player counts as not ready, and the rig must stand still.
  player->hasCar = false;
  const Vector3 before = rig->CacheTransform().Position();
  // The target is moved far away, so an unchanged position means that the rig was not updated, not
  // that it had already arrived.
  lying->GetTransform().SetPosition({30, 0, 30});
  Seconds(1);
  EXPECT_EQ(rig->CacheTransform().Position(), before);
}

TEST_F(CameraWorld, DrawDistanceSparesWaterAndTerrain) {
  rig->SetDrawDistance(400);
  const Engine::Camera& camera = *rig->gameCamera;
  // Goes through the 32 layers. Layers 4 and 19 keep the far plane's 100000, while the others are
  // cut at the requested 400.
  for (size_t layer = 0; layer < 32; ++layer)
    EXPECT_FLOAT_EQ(camera.layerCullDistances[layer], layer == 4 || layer == 19 ? 100000.0f : 400.0f) << layer;
  EXPECT_TRUE(camera.layerCullSpherical);
  EXPECT_FLOAT_EQ(camera.farClipPlane, 100000);
}

}  // namespace
}  // namespace GameAssets::Scripts::Cameras
