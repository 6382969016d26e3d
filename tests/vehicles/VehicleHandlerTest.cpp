/*
 * Checks how a vehicle handler steers its car controller, its physics body, its AI component and
 * its door sounds. Control requests pass through EnableVehicleControl, which weighs the character
 * and the kind of car before it sets the controller and the engine. For AI cars the handler copies
 * aiInputs into inputs at each step, and the controller then reads inputs, unless a race holds the
 * car at the start. Most tests build a car with CarTestKit, change the handler or its services,
 * and step the track so that the change can travel through.
 */
#include <gtest/gtest.h>

#include "CarTestKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "progress/events_api/RaceEventBase.h"
#include "progress/map/LocationsManager.h"
#include "systems/vehicles/IAiCarControl.h"

namespace GameAssets::Scripts::Vehicles::test {
namespace {

TEST(VehicleHandler, ControlFollowsTheCarKindAndTheCharacter) {
  struct Case {
    bool player, hasCharacter, rides, enable, fastStart, raceComplete;
    bool control, keepSteering;
  };
  // The fields are in the order of Case: player, hasCharacter, rides, enable, fastStart,
  // raceComplete, then the expected control and keepSteering. In the second row the player asks
  // for control but stands outside the car, so control is refused and the engine stops.
  const Case cases[] = {
      {true, true, true, true, true, false, true, false},
      {true, true, false, true, true, false, false, false},  // the character stands beside the car
      {true, false, false, true, true, false, true, false},  // no player controller: as asked
      {true, true, true, false, true, true, false, true},    // keep steering at a race finish
      {false, true, false, true, true, true, true, false},   // AI cars ignore the character
      {false, true, true, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.player << c.hasCharacter << c.rides << c.enable << c.raceComplete);
    CarTestKit kit;
    kit.services.character.hasCharacter = c.hasCharacter;
    kit.services.character.ridesVehicle = c.rides;
    const TestSupport::ConfiguredCar car = kit.Car(c.player);
    // The engine runs before the call, so a stopped engine afterwards shows that refusing control
    // also switched it off.
    car.controller->StartEngine(true);
    car.handler->EnableVehicleControl(c.enable, c.fastStart, c.raceComplete);
    EXPECT_EQ(car.controller->canControl, c.control);
    EXPECT_EQ(car.controller->EngineRunning(), c.control);
    EXPECT_EQ(car.controller->externalController, !c.player);
    // Steering is kept only in the row where a player's car loses control at a finished race. The
    // AI car with raceComplete set keeps control and does not need it.
    EXPECT_EQ(car.controller->keepSteering, c.keepSteering);
  }
  // A normal start takes the engine's start time.
  CarTestKit kit;
  const TestSupport::ConfiguredCar car = kit.Car(true);
  // The engine is stopped first, so that the call has to start it. Without fastStart it is only
  // starting right afterwards, not yet running.
  car.controller->KillEngine();
  car.handler->EnableVehicleControl(true, false, false);
  EXPECT_FALSE(car.controller->EngineRunning());
  EXPECT_TRUE(car.controller->drivetrain.engineStarting);
}

// A race whose start signal is a plain switch, so the test decides when the waiting cars may go.
struct StartedRace : Racing::RaceEventBase {
  bool canRace = false;
  bool CanRace() const override { return canRace; }
};

TEST(VehicleHandler, AiRacersWaitOnTheHandbrakeUntilTheRaceStarts) {
  CarTestKit kit;
  Engine::GameObject* go = Engine::GameObject::Create(kit.world, "Locations");
  auto* locations = go->AddComponent<Managers::LocationsManager>();
  // The manager is registered with the world so that the handler can find the current race through
  // it.
  kit.world.RegisterSingle(locations);
  auto* race = go->AddComponent<StartedRace>();
  locations->currentRacingEvent = race;
  const TestSupport::ConfiguredCar car = kit.Car(false);
  VehicleHandler& h = *car.handler;
  // These values differ from the waiting values checked below, so it is clear which of the two
  // sets reached inputs.
  h.aiInputs.throttle = 0.7f;
  h.aiInputs.steer = -0.2f;
  h.aiInputs.brake = 0.1f;
  h.aiInputs.reverse = true;
  h.inputs.nitro = 0.3f;
  h.EnableVehicleControl(true, true, false);
  kit.track.Step(2);
  // While CanRace is false, the AI's throttle of 0.7 and its reverse request are held back and the
  // handbrake is on.
  EXPECT_FLOAT_EQ(h.inputs.throttle, 0);
  EXPECT_FLOAT_EQ(h.inputs.handbrake, 1);
  EXPECT_FLOAT_EQ(std::fabs(h.inputs.steer), 0.5f);  // half left or half right
  EXPECT_FALSE(h.inputs.reverse);
  // Nothing but the race's answer changes here. The AI's values have to come through and the
  // handbrake has to be released without a new call to EnableVehicleControl.
  race->canRace = true;
  kit.track.Step(2);
  EXPECT_FLOAT_EQ(h.inputs.throttle, 0.7f);
  EXPECT_FLOAT_EQ(h.inputs.steer, -0.2f);
  EXPECT_FLOAT_EQ(h.inputs.brake, 0.1f);
  EXPECT_FLOAT_EQ(h.inputs.handbrake, 0);
  EXPECT_TRUE(h.inputs.reverse);
  EXPECT_FLOAT_EQ(h.inputs.nitro, 0.3f);  // never written by the AI inputs
  // The controller of an AI car reads them.
  EXPECT_FLOAT_EQ(car.controller->applied.throttle, 0.7f);
}

TEST(VehicleHandler, PhysicsSwitchAndMotionReset) {
  CarTestKit kit;
  const TestSupport::ConfiguredCar car = kit.Car(true);
  Engine::Rigidbody* body = car.object->GetComponent<Engine::Rigidbody>();
  Engine::Collider* collider = car.object->GetComponentInChildren<Engine::Collider>();
  // Switching physics off has three parts: no gravity, a kinematic body and a disabled collider.
  // Each is checked both ways, since one left behind would make the car fall, drift or go on
  // colliding.
  car.handler->EnableVehiclePhysics(false);
  EXPECT_FALSE(body->UseGravity());
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FALSE(collider->Enabled());
  car.handler->ResetVehicleMotion();  // a kinematic body keeps its velocity
  car.handler->EnableVehiclePhysics(true);
  EXPECT_TRUE(body->UseGravity());
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_TRUE(collider->Enabled());
  body->SetVelocity({0, 0, 20});
  body->SetAngularVelocity({0, 1, 0});
  // Throttle and steering are set so that the reset has something to clear. It has to stop the
  // body and also put the controls at rest with the handbrake on, or the car would drive off
  // again.
  car.controller->applied.throttle = 1;
  car.controller->applied.steer = 0.5f;
  car.handler->ResetVehicleMotion();
  EXPECT_EQ(body->Velocity(), Engine::Vector3::zero);
  EXPECT_EQ(body->AngularVelocity(), Engine::Vector3::zero);
  EXPECT_FLOAT_EQ(car.controller->applied.handbrake, 1);
  EXPECT_FLOAT_EQ(car.controller->applied.throttle, 0);
  EXPECT_FLOAT_EQ(car.controller->applied.steer, 0);
}

// Records what the handler asks of the AI: the last enabled state and the number of resets.
struct FakeAi : Engine::Behaviour, Racing::IAiCarControl {
  bool enabled = true;
  int resets = 0;
  void SetAiEnabled(bool e) override { enabled = e; }
  void RequestReset() override { ++resets; }
};

TEST(VehicleHandler, AiSwitchSoundsAndTheirDroppedRepeats) {
  CarTestKit kit;
  // The last argument leaves the car uninitialised, because the AI component and the audio source
  // are added first and Initialize has to find the AI.
  TestSupport::ConfiguredCar car = kit.Car(false, {0, 0.6f, 0}, false);
  auto* ai = car.object->AddComponent<FakeAi>();
  auto* source = car.object->AddComponent<Engine::AudioSource>();
  car.handler->Initialize();
  car.handler->EnableAi(false);
  car.handler->ResetCarDuringRace();
  EXPECT_FALSE(ai->enabled);
  EXPECT_EQ(ai->resets, 1);

  car.handler->audioSource = source;
  car.handler->openDoorClip = Engine::MakeAudioClip("open", 1.0f);
  car.handler->closeDoorClip = Engine::MakeAudioClip("close", 1.0f);
  // A low volume is set beforehand, so that reading 1 afterwards proves that playing the sound
  // sets the volume itself.
  source->volume = 0.2f;
  car.handler->PlayDoorOpen();
  EXPECT_EQ(source->clip, car.handler->openDoorClip);
  EXPECT_FLOAT_EQ(source->volume, 1);
  car.handler->PlayDoorClose();  // dropped: a clip is playing
  EXPECT_EQ(source->clip, car.handler->openDoorClip);
  // The clip lasts 1.0 second, so after 1.2 seconds the source is free and the close sound is
  // accepted.
  kit.track.Seconds(1.2f);
  car.handler->PlayDoorClose();
  EXPECT_EQ(source->clip, car.handler->closeDoorClip);
}

TEST(VehicleHandler, DebugMirrorFollowsTheController) {
  CarTestKit kit;
  const TestSupport::ConfiguredCar car = kit.Car(true);
  car.handler->debug = true;
  car.controller->canControl = true;
  // With an external controller the car takes its throttle from the handler's inputs, so this
  // player car can be driven without any key pressed.
  car.controller->externalController = true;
  car.handler->inputs.throttle = 1;
  car.controller->StartEngine(true);
  kit.track.Seconds(2);
  const VehicleDebugMirror& m = car.handler->debugMirror;
  EXPECT_FLOAT_EQ(m.applied.throttle, 1);
  EXPECT_NEAR(m.speed, car.controller->Speed(), 1.0f);
  // A lower bound is needed as well: a mirror stuck at zero would pass the comparison above if the
  // car had not moved.
  EXPECT_GT(m.speed, 5);
  EXPECT_FLOAT_EQ(m.nextGearRpm, car.controller->drivetrain.shiftUpRpm);
  EXPECT_TRUE(m.externalController);
}

}  // namespace
}  // namespace GameAssets::Scripts::Vehicles::test
