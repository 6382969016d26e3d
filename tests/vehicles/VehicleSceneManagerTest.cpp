/*
 * Drives the vehicle scene manager through the events a running scene would send it: cars and
 * cameras appearing and going, slow motion, transport and terrain loading. The fixture gives each
 * test its own track, a slow motion source and a manager that listens to it. Small components
 * stand in for the dashboard and the camera rig and record what the manager does to them. Much of
 * the manager's work is done in its updates, so tests step the track before they look at the
 * result.
 */
#include <gtest/gtest.h>

#include "base/utils/TimeScaleOwner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Terrain.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleRecorder.h"
#include "support/VehicleTestWorld.h"
#include "systems/vehicles/ICarSceneServices.h"
#include "systems/vehicles/VehicleSceneManager.h"

namespace GameAssets::Scripts::Vehicles {
namespace {

using Engine::Vector3;

// Lets a test send the slow motion input by invoking the event, without any input device.
struct SlowMotionButton : ISlowMotionSource {
  Engine::Event<bool> event;
  Engine::Event<bool>& OnSlowMotion() override { return event; }
};

struct Dashboard : Engine::Behaviour, IDashboardDisplay {
  DashboardDisplayType type = DashboardDisplayType::Full;
  DashboardDisplayType DisplayType() const override { return type; }
  void SetDisplayType(DashboardDisplayType t) override { type = t; }
};

struct Rig : Engine::Behaviour, ICameraRig {
  int changes = 0;
  void ChangeCamera() override { ++changes; }
};

// The members are destroyed in reverse order, so the button goes before the track that owns the
// world.
struct SceneWorld : ::testing::Test {
  Engine::test::VehicleTestWorld track;
  Engine::World& world = track.world;
  SlowMotionButton button;
  VehicleSceneManager* manager = nullptr;

  SceneWorld() {
    // The button is registered before the manager is created, so the manager can find it when it
    // starts listening.
    world.RegisterSingle<ISlowMotionSource>(&button);
    manager = Engine::GameObject::Create(world, "VehicleSceneManager")->AddComponent<VehicleSceneManager>();
  }
  // The world outlives the button, so the button has to be taken out of it here or the world would
  // keep a pointer to a destroyed object.
  ~SceneWorld() override { world.UnregisterSingle<ISlowMotionSource>(&button); }
};

TEST_F(SceneWorld, TransportStopsTheCarAndHoldsItForOneSecondUnderGravity) {
  struct Case {
    bool hadControl;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.hadControl);
    // The car starts far from the target and on the ground, so its position after the transport
    // cannot be a leftover.
    Engine::VehicleController* car = track.AddCar({}, {0, 0.6f, -200});
    manager->OnCarSpawned(*car);
    car->canControl = c.hadControl;
    track.Seconds(0.5f);
    // A fast, partly sideways motion is given so that a transport which only moved the car would
    // show up: the velocity would not be zero and x and z would drift.
    car->Body()->SetVelocity({5, 0, 40});
    const Engine::Quaternion turned = Engine::Quaternion::Euler(0, 90, 0);
    manager->Transport({50, 3, 100}, turned);
    EXPECT_EQ(car->GetTransform().Position(), (Vector3{50, 3, 100}));
    EXPECT_EQ(car->Body()->Velocity(), Vector3::zero);
    EXPECT_EQ(car->CurrentGear(), 0);
    EXPECT_FLOAT_EQ(car->applied.brake, 1);
    // Halfway through the hold the car has no control in either case. At ordinary gravity, half a
    // second of free fall takes about 1.2 m off the height of 3, well under the 2.9 allowed, while
    // x and z stay in place.
    track.Seconds(0.5f);
    EXPECT_FALSE(car->canControl);
    EXPECT_LT(car->GetTransform().Position().y, 2.9f);  // gravity still acts
    EXPECT_NEAR(car->GetTransform().Position().x, 50, 0.05f);
    EXPECT_NEAR(car->GetTransform().Position().z, 100, 0.05f);
    // Together with the half second above this makes 1.1 seconds, just past the one second hold.
    track.Seconds(0.6f);
    EXPECT_FALSE(manager->IsHolding(*car));
    EXPECT_EQ(car->canControl, c.hadControl);  // control back only to a car that had it
    // Destruction takes effect with the following step, so the next case starts without this car.
    Engine::Destroy(&car->GetGameObject());
    track.Step(1);
  }
  // No player car, or an absent one: nothing happens.
  manager->DeRegisterPlayer();
  manager->Transport({0, 0, 0}, Engine::Quaternion::identity);
  manager->Transport(nullptr, {0, 0, 0}, Engine::Quaternion::identity);
}

// Several parties may want the time scale at once, so each one asks the owner and withdraws its
// own request, instead of writing a scale and restoring it.
TEST_F(SceneWorld, SlowMotionAsksTheOneTimeScaleOwner) {
  auto& owner = Varkendel::TimeScaleOwner::Of(world);
  // These two serve only as keys: the owner tells requests apart by address, so their equal values
  // do not matter.
  const int photo = 0, pause = 0;
  struct Step {
    enum Kind { SlowOn, SlowOff, PhotoOn, PhotoOff, StopOn, StopOff } kind;
    float scale;
  };
  // Each step builds on the ones before. With photo mode at 0.1, slow motion brings the scale to
  // 0.2, and ending it gives 0.1 again, not 1. While a stop is held, the scale stays at 1e-6
  // whatever slow motion does.
  const Step steps[] = {
      {Step::SlowOn, 0.2f},   {Step::SlowOff, 1},                            // back to the scale before
      {Step::PhotoOn, 0.1f},  {Step::SlowOn, 0.2f},  {Step::SlowOff, 0.1f},  // the one in force when it began
      {Step::PhotoOff, 1},    {Step::StopOn, 1e-6f}, {Step::SlowOn, 1e-6f},  // a stopped screen wins
      {Step::SlowOff, 1e-6f}, {Step::StopOff, 1},                            // and is never lifted by slow motion
  };
  for (const Step& s : steps) {
    switch (s.kind) {
      case Step::SlowOn: button.event.Invoke(true); break;
      case Step::SlowOff: button.event.Invoke(false); break;
      case Step::PhotoOn: owner.Request(&photo, 0.1f); break;
      case Step::PhotoOff: owner.Release(&photo); break;
      case Step::StopOn: owner.HoldStop(&pause); break;
      case Step::StopOff: owner.ReleaseStop(&pause); break;
    }
    EXPECT_FLOAT_EQ(world.GetTime().timeScale, s.scale) << static_cast<int>(s.kind);
  }
  // Disabled, the manager no longer hears the input.
  manager->SetEnabled(false);
  button.event.Invoke(true);
  EXPECT_FLOAT_EQ(world.GetTime().timeScale, 1);
}

TEST_F(SceneWorld, DashboardFollowsWhetherAPlayerCarCanBeDriven) {
  auto* dash = manager->GetGameObject().AddComponent<Dashboard>();
  manager->activePlayerCanvas = dash;
  manager->disableUIWhenNoPlayerVehicle = true;
  track.Step(1);
  EXPECT_EQ(dash->type, DashboardDisplayType::Off);
  Engine::VehicleController* car = track.AddCar();
  manager->RegisterPlayer(car, true);
  track.Step(1);
  EXPECT_EQ(dash->type, DashboardDisplayType::Full);
  // A display chosen elsewhere must survive while the car can be driven. The manager may switch on
  // a dashboard that is off, but must not force Full over Customization.
  dash->type = DashboardDisplayType::Customization;
  track.Step(1);
  EXPECT_EQ(dash->type, DashboardDisplayType::Customization);
  car->canControl = false;
  track.Step(1);
  EXPECT_EQ(dash->type, DashboardDisplayType::Off);
  manager->RegisterPlayer(car, true);
  // An inactive car counts as one that cannot be driven, even if it is still registered as the
  // player's.
  car->GetGameObject().SetActive(false);
  track.Step(1);
  EXPECT_EQ(dash->type, DashboardDisplayType::Off);
}

TEST_F(SceneWorld, CarsAndRecordersAreKeptOncePerCar) {
  int changes = 0;
  manager->OnVehicleChanged.Add([&] { ++changes; });
  Engine::VehicleController* a = track.AddCar();
  Engine::VehicleController* b = track.AddCar({}, {10, 0.6f, 0});
  manager->OnCarSpawned(*a);
  // The same car is announced twice on purpose: neither list may grow, and no second change may be
  // reported.
  manager->OnCarSpawned(*a);
  manager->OnAiCarSpawned(*b);
  // The recorders are matched to the cars during the updates, so a few steps pass before the lists
  // are counted.
  track.Step(3);
  EXPECT_EQ(manager->allVehicles.size(), 2u);
  EXPECT_EQ(manager->allRecorders.size(), 2u);
  EXPECT_EQ(manager->activePlayerVehicle.Get(), a);  // the first announced car, AI cars never
  EXPECT_EQ(changes, 1);

  manager->Record();
  track.Step(5);
  EXPECT_EQ(manager->recordMode, Engine::RecordMode::Record);
  manager->Play();
  track.Step(1);
  // During playback the recorder drives the car, so the controller is set to external; Stop has to
  // undo that or the player could not steer again.
  EXPECT_TRUE(a->externalController);
  manager->Stop();
  EXPECT_FALSE(a->externalController);

  // The car announces its end as it goes.
  manager->OnAiCarDestroyed(*b);
  // The car's object is removed at once, after the announcement, so the steps that follow run
  // without it and its recorder has to be dropped too.
  Engine::DestroyImmediate(&b->GetGameObject());
  track.Step(4);
  EXPECT_EQ(manager->allVehicles.size(), 1u);
  EXPECT_EQ(manager->allRecorders.size(), 1u);  // the recorder of the gone car went with it

  auto* rig = Engine::GameObject::Create(world, "Camera")->AddComponent<Rig>();
  // Without a rig the call does nothing and is not remembered, which is why the count is 1 and not
  // 2 after the second call.
  manager->ChangeCamera();  // no rig yet
  manager->OnCameraSpawned(rig->GetGameObject());
  manager->ChangeCamera();
  EXPECT_EQ(rig->changes, 1);
}

TEST_F(SceneWorld, TerrainsWithoutDataAreLoggedAndSkipped) {
  Engine::LogCapture log;
  auto data = std::make_shared<Engine::TerrainData>();
  data->alphamapWidth = 2;
  data->alphamapHeight = 3;
  data->alphamapLayers = 4;
  // One value per cell and layer: 2 by 3 cells with 4 layers make 24.
  data->alphamaps.assign(24, 0.25f);
  Engine::GameObject::Create(world, "Hills")->AddComponent<Engine::Terrain>()->terrainData = data;
  Engine::GameObject::Create(world, "Empty")->AddComponent<Engine::Terrain>();
  // The terrains are set up over some steps, so the loop waits for the flag but gives up after
  // ten.
  for (int i = 0; i < 10 && !manager->terrainsInitialized; ++i) track.Step(1);
  ASSERT_TRUE(manager->terrainsInitialized);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Terrain data of the Empty is missing! Check the terrain data..."));
  ASSERT_EQ(manager->terrains.size(), 2u);
  const VehicleSceneManager::Terrains& hills = manager->terrains[0];
  EXPECT_EQ(hills.alphamapWidth, 2);
  EXPECT_EQ(hills.mSplatmapData.size(), 24u);
  EXPECT_FLOAT_EQ(hills.mNumTextures, 4);
  // The terrain without data keeps an entry with empty values, so the list still has one entry for
  // each terrain.
  const VehicleSceneManager::Terrains& empty = manager->terrains[1];
  EXPECT_EQ(empty.mTerrainData, nullptr);
  EXPECT_TRUE(empty.mSplatmapData.empty());
  EXPECT_FLOAT_EQ(empty.mNumTextures, 0);
}

}  // namespace
}  // namespace GameAssets::Scripts::Vehicles
