// The player's figure in each shipped car, in the running open world of one process: the session's
// offline host spawns the profile's car (every car record in turn), the character boards it as the
// game does, sits while the car stands and while it reverses, and stands again once out. The
// figure and the car are measured by the meshes they draw, posed as the frame left them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessDrive.h"
#include "definitions/driving/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/VehicleController.h"
#include "entities/character/CharacterEntity.h"
#include "kinds/types/VehicleEntity.h"
#include "net/lan/IPlayerSpawnRoutines.h"
#include "support/DrawnShapes.h"
#include "support/HeadlessGameWorld.h"
#include "systems/player/PlayerManager.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/input/ScriptedCarInput.h"

namespace GameAssets::Scripts::Data {
namespace {

using TestSupport::HeadlessGameWorld;
using Shapes = TestSupport::DrawnShapes;
constexpr float kStep = HeadlessDrive::kStep;
constexpr int32_t kMaxFrames = 600;
constexpr float kSeatReach = 0.12f;   // metres from the seat's point to the hips
constexpr float kStandingTop = 1.6f;  // a standing figure's top above its feet, at least

struct Pose {
  float figureTop = 0;    // the figure's highest point
  float bodyTop = 0;      // the car body's highest point (roof and glass)
  float hipsToSeat = 0;   // metres from the hips' bone to the driver's seat
  float standingTop = 0;  // the figure's top above the character's feet
};

Pose Measure(Shapes& shapes, Varkendel::CharacterEntity& character, Vehicles::VehicleHandler& car) {
  Pose pose;
  const Engine::Transform* figure = character.GetTransform().Find("Figure");
  const Engine::Transform* body = car.GetTransform().Find("Body");
  if (!figure || !body) return pose;
  pose.figureTop = shapes.Heights(figure->GetGameObject()).first;
  pose.bodyTop = shapes.Heights(body->GetGameObject()).first;
  pose.standingTop = pose.figureTop - character.GetTransform().Position().y;
  const auto* entity = car.GetGameObject().GetComponent<Varkendel::VehicleEntity>();
  const Engine::Transform* seat =
      entity && !entity->seats.empty() ? entity->seats[0].passengingTransform.Get() : nullptr;
  const Engine::Transform* hips = figure->Find("Hips");
  if (seat && hips) pose.hipsToSeat = (hips->Position() - seat->Position()).magnitude();
  return pose;
}

void Frames(Engine::World& world, int32_t count) {
  for (int32_t i = 0; i < count; ++i) world.Step(kStep);
}

struct CarRun {
  std::string car;
  std::string error;
  Pose seated, reversing, out;
  float reversed = 0;  // metres backward
  int32_t hpLost = 0;
};

// The profile's car becomes `record`, the server spawns it at the car's spawn point, the player
// boards it, sits, reverses, gets out.
CarRun RunCar(Engine::World& world, Shapes& shapes, VehicleData& record, int32_t hp) {
  CarRun run;
  run.car = record.Id();
  Managers::PlayerManager* player = Managers::PlayerManager::Instance();
  auto* spawner = world.Single<Avatar::LanGame::Networking::IPlayerSpawnRoutines>();
  if (!player || !spawner) {
    run.error = "no player manager or spawner";
    return run;
  }
  if (player->currentVehicleData != &record) {
    const Vehicles::VehicleHandler* before = player->CurrentVehicleHandler();
    // Clear of the spot the car comes down on.
    if (const std::optional<WorldPosition> pose = player->CurrentVehicleSpawnPoint())
      if (Varkendel::CharacterEntity* walker = player->PlayerCharacter()) {
        walker->Teleport(pose->position + pose->rotation * Engine::Vector3::left * 6 + Engine::Vector3::up * 0.5f);
        Frames(world, 20);
      }
    // The car before leaves the spot first, so the new one does not come down inside it.
    if (Vehicles::VehicleHandler* old = player->CurrentVehicleHandler()) {
      old->GetTransform().SetPosition(old->GetTransform().Position() + Engine::Vector3::up * 40);
      Frames(world, 2);
    }
    player->currentVehicleData = &record;
    spawner->SpawnPlayerVehicle();
    for (int32_t i = 0; i < kMaxFrames; ++i) {
      world.Step(kStep);
      const Vehicles::VehicleHandler* car = player->CurrentVehicleHandler();
      if (car && car != before) break;
    }
    // Down on its wheels where it was spawned, as the first car stands.
    player->EnableVehiclePhysics();
    Frames(world, 100);
  }
  Frames(world, 5);
  Vehicles::VehicleHandler* car = player->CurrentVehicleHandler();
  Varkendel::CharacterEntity* character = player->PlayerCharacter();
  if (!car || !character) {
    run.error = "the car or the character is missing";
    return run;
  }
  // A step from the driver's door, where a player would walk to; then the walk and the boarding.
  const auto* entity = car->GetGameObject().GetComponent<Varkendel::VehicleEntity>();
  if (const Engine::Transform* handle =
          entity && !entity->seats.empty() ? entity->seats[0].handleTrigger.Get() : nullptr) {
    Engine::Vector3 out = handle->Position() - car->GetTransform().Position();
    out.y = 0;
    character->Teleport(handle->Position() + out.normalized() * 1.5f + Engine::Vector3::up * 0.5f);
    Frames(world, 20);
  }
  // Each car's run starts at the health the first started with.
  character->SetCurrentHp(hp);
  if (const std::string why = HeadlessDrive::Board(world); !why.empty()) {
    const Engine::Transform* h = entity && !entity->seats.empty() ? entity->seats[0].handleTrigger.Get() : nullptr;
    run.error = why + " status " + std::to_string(character->PlayerMountingStatus()) + " d " +
                std::to_string(h ? (h->Position() - character->GetTransform().Position()).magnitude() : -1) + " hp " +
                std::to_string(character->CurrentHp()) + " seat " + std::to_string(entity->IsSeatAvailable(0)) +
                " car " + car->GetGameObject().Name();
    return run;
  }
  Frames(world, 30);
  run.seated = Measure(shapes, *character, *car);
  if (character->CurrentHp() <= 0) {
    run.error = "the character died boarding";
    return run;
  }

  // Reverse: the brake held from standing selects the reverse gear.
  auto* controller = car->GetGameObject().GetComponent<Engine::VehicleController>();
  if (!controller) {
    run.error = "the car has no controller";
    return run;
  }
  Input::ScriptedCarInput::Of(*controller).script = [](const Engine::VehicleController&) {
    Engine::VehicleInputs in;
    in.brake = 1;
    return in;
  };
  const Engine::Vector3 start = car->GetTransform().Position();
  const Engine::Vector3 ahead = car->GetTransform().Forward();
  const auto back = [&] { return -Engine::Vector3::Dot(car->GetTransform().Position() - start, ahead); };
  for (int32_t i = 0; i < kMaxFrames && back() < 1; ++i) world.Step(kStep);
  run.reversed = back();
  run.reversing = Measure(shapes, *character, *car);
  if (character->CurrentHp() <= 0) {
    run.error = "the character died reversing";
    return run;
  }
  Input::ScriptedCarInput::Of(*controller).script = [](const Engine::VehicleController&) {
    Engine::VehicleInputs in;
    in.handbrake = 1;
    return in;
  };
  Frames(world, 60);

  // Out of the car as the controller asks for it.
  if (character->CurrentHp() <= 0) {
    run.error = "the character died in the car";
    return run;
  }
  character->CallServerChangePlayerCarStatus(6);
  for (int32_t i = 0;
       i < kMaxFrames && (character->PassengingVehicleEntity() || character->PlayerMountingStatus() != 0); ++i)
    world.Step(kStep);
  Frames(world, 30);
  if (character->PassengingVehicleEntity()) run.error = "the character did not get out";
  if (character->CurrentHp() <= 0) run.error = "the character died getting out";
  run.out = Measure(shapes, *character, *car);
  run.hpLost = hp - character->CurrentHp();
  return run;
}

TEST(SeatedDriver, EveryShippedCarSeatsTheFigureBelowItsRoofAndLetsItStandOnceOut) {
  HeadlessGameWorld g;
  Shapes shapes;
  std::vector<CarRun> runs;
  ASSERT_TRUE(g.Play([&] {
    const Varkendel::CharacterEntity* character = Managers::PlayerManager::Instance()->PlayerCharacter();
    const int32_t hp = character ? character->CurrentHp() : 0;
    for (VehicleData* record : Engine::Resources::LoadAll<VehicleData>(g.world)) {
      runs.push_back(RunCar(g.world, shapes, *record, hp));
      if (!runs.back().error.empty()) return false;
    }
    return true;
  })) << g.Printed()
      << (runs.empty() ? std::string() : runs.back().car + ": " + runs.back().error);
  ASSERT_GE(runs.size(), 2u);
  for (const CarRun& run : runs) {
    SCOPED_TRACE(run.car + " (health lost on the way: " + std::to_string(run.hpLost) + ")");
    EXPECT_LT(run.seated.figureTop, run.seated.bodyTop) << "the head is through the roof";
    EXPECT_LT(run.seated.hipsToSeat, kSeatReach);
    EXPECT_GT(run.reversed, 0.9f) << "the car did not reverse";
    EXPECT_LT(run.reversing.figureTop, run.reversing.bodyTop) << "reversing, the head is through the roof";
    EXPECT_LT(run.reversing.hipsToSeat, kSeatReach);
    EXPECT_GT(run.out.standingTop, kStandingTop) << "out of the car the figure does not stand";
    EXPECT_GT(run.out.hipsToSeat, 1.0f) << "out of the car the figure is still at the seat";
    EXPECT_EQ(run.hpLost, 0) << "the seated figure's colliders knocked the car about";
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Data
