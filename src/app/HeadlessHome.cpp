/*
 * Plays one home visit from start to end and records how far it got. A single function walks
 * through the stages in order: choose a home, drive, leave the car, walk to the door, buy, go in.
 * Each stage waits on the state of the game objects for a bounded number of frames, and a required
 * stage that does not come about ends the run with its reason. The helpers above it pick the
 * building and its two entries, one for the car and one for the character.
 */
#include "app/HeadlessHome.h"

#include <cmath>
#include <limits>

#include "app/HeadlessDrive.h"
#include "app/HeadlessSteps.h"
#include "definitions/driving/PropertyData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "engine/vehicle/VehicleController.h"
#include "entities/character/CharacterEntity.h"
#include "progress/property/DoorController.h"
#include "progress/property/PropertyController.h"
#include "progress/property/VisitableEntity.h"
#include "progress/property/VisitableEntityController.h"
#include "progress/property/VisitableEntityTrigger.h"
#include "progress/save/DataHolder.h"
#include "screens/garage/GarageTexts.h"
#include "screens/garage/PropertyPurchaseScreen.h"
#include "screens/garage/StoreScreen.h"
#include "systems/economy/EconomyManager.h"
#include "systems/player/PlayerManager.h"
#include "systems/vehicles/VehicleHandler.h"

namespace GameAssets::Scripts::Data {

namespace {

using Property::PropertyController;
using Property::VisitableEntityController;
using Property::VisitableEntityTrigger;

constexpr float kEntryReach = 1.0f;     // metres from an entry's middle that count as on it
constexpr float kFrontOfHome = 160.0f;  // metres out in front of the entry where the approach starts
constexpr float kFrontReach = 8.0f;     // metres from that point that count as there

// Rounds to the nearest whole metre, so 159.6 gives "160 m".
std::string Metres(float m) { return std::to_string(static_cast<int32_t>(std::lround(m))) + " m"; }

// The nearest home with an interior that the profile does not own.
VisitableEntityController* NearestHomeToBuy(Engine::World& world, const Engine::Vector3& from) {
  VisitableEntityController* nearest = nullptr;
  // Starts at the largest float so that the first candidate wins. The strict comparison below
  // keeps the earlier building on a tie.
  float best = std::numeric_limits<float>::max();
  for (VisitableEntityController* building : world.FindObjectsOfType<VisitableEntityController>()) {
    const PropertyController* home = building->propertyController.Get();
    if (!home || home->owned || !home->propertyData) continue;
    const float distance = (building->GetTransform().Position() - from).magnitude();
    if (distance < best) {
      best = distance;
      nearest = building;
    }
  }
  return nearest;
}

// The first entry that reacts to the car, or the first that leads inside.
VisitableEntityTrigger* Entry(const VisitableEntityController& building, bool inside) {
  // Empty references are skipped. A building without a matching entry gives null, which the caller
  // must check.
  for (const Engine::Ref<VisitableEntityTrigger>& entry : building.enterTriggers)
    if (entry && (inside ? entry->canTeleportCharacter : entry->detectPlayerVehicle)) return entry.Get();
  return nullptr;
}

}  // namespace

// The flags of the result are set one by one, each after its stage was seen to happen, so an early
// return still tells how far the run came. A refused purchase, for example, leaves `offered` true,
// `bought` false and no error.
HeadlessHome::Result HeadlessHome::RunFromOpenWorld(Engine::World& world,
                                                    const std::function<void(const std::string&)>& print) {
  Engine::World::Scope scope(world);
  Result result;
  HeadlessSteps road(world, result.steps, result.error, "Home not visited: ", kStep, print);
  Managers::PlayerManager* player = Managers::PlayerManager::Instance();
  Interface::PropertyPurchaseScreen* offer = Interface::PropertyPurchaseScreen::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  Vehicles::VehicleHandler* car = player ? player->CurrentVehicleHandler() : nullptr;
  if (!player || !offer || !holder || !economy) {
    road.Fail("the player manager, the purchase screen, the profile or the economy is missing");
    return result;
  }
  if (!car) {
    road.Fail("the session spawned no car");
    return result;
  }
  VisitableEntityController* building = NearestHomeToBuy(world, car->GetTransform().Position());
  PropertyController* home = building ? building->propertyController.Get() : nullptr;
  VisitableEntityTrigger* drive = building ? Entry(*building, false) : nullptr;
  VisitableEntityTrigger* door = building ? Entry(*building, true) : nullptr;
  // A building without either entry ends the run here; the next nearest home is not tried. Past
  // this check propertyData is set too, since NearestHomeToBuy skips homes without it.
  if (!home || !drive || !door) {
    road.Fail("the open world has no home to buy with an entry for the car and a door");
    return result;
  }
  result.home = home->propertyData->Id();
  const std::string name = home->propertyData->entityName;
  // Board answers with an empty string on success and otherwise with the reason, which becomes the
  // error of the run.
  if (const std::string why = HeadlessDrive::Board(world); !why.empty()) {
    road.Fail(why);
    return result;
  }
  const Engine::Vector3 target = drive->GetTransform().Position();
  // The street in front of the home first, then straight up to its entry, as a driver keeps off
  // the buildings between.
  const Engine::Vector3 front = target - building->GetTransform().Forward() * kFrontOfHome;
  road.Step("Driving to " + name + ", " + Metres((target - car->GetTransform().Position()).magnitude()) + " away");

  int32_t frames = 0;
  // Latches once the car has been within kFrontReach of the point in front. Without the latch the
  // car would turn back to that point as soon as it left it for the entry.
  bool inFront = false;
  // Arrival is the building becoming activated, not a distance to the entry. The limit is 240 s at
  // 1/50 s a frame, thus 12000 frames; rounding keeps an inexact float division from losing one.
  const bool arrived = road.FramesUntil(
      [&] {
        ++frames;
        Engine::Vector3 flat = car->GetTransform().Position() - front;
        // Height is left out, so a slope between the car and the point does not keep it from
        // counting as there.
        flat.y = 0;
        inFront = inFront || flat.magnitude() < kFrontReach;
        if (Engine::VehicleController* controller = car->carController.Get())
          HeadlessDrive::HeadFor(*controller, inFront ? target : front, HeadlessDrive::kSpeedKmh, 2);
        return building->activated;
      },
      static_cast<int32_t>(std::lround(kMaxDriveSeconds / kStep)));
  if (!arrived) {
    const Engine::Vector3 at = car->GetTransform().Position();
    road.Fail("the car did not reach " + name + ": it stands at (" + std::to_string(std::lround(at.x)) + ", " +
              std::to_string(std::lround(at.z)) + ")");
    return result;
  }
  road.Step("Drove to " + name + " after " + std::to_string(frames) + " frames: its interior spawned");
  // Aims the car at the place where it already stands with a speed of 0, replacing the last
  // driving order before the character gets out.
  if (Engine::VehicleController* controller = car->carController.Get())
    HeadlessDrive::HeadFor(*controller, car->GetTransform().Position(), 0, std::numeric_limits<float>::max());
  const Property::DoorController* gate = building->doorController.Get();
  // The door is not required: without one, or when it has not opened after 300 frames (6 s), only
  // this step is missing from the log and the visit goes on.
  if (gate && road.FramesUntil([&] { return gate->doorState == Property::DoorState::Opened; }, 300))
    road.Step("The door opened and the outside objects were hidden");

  Varkendel::CharacterEntity* character = player->PlayerCharacter();
  if (!character) {
    road.Fail("there is no player character");
    return result;
  }
  character->ExitVehicle();
  // Leaving the car is not taken as done when ExitVehicle returns; the walk may start only once
  // the character no longer reports a vehicle.
  if (!road.FramesUntil([&] { return !character->PassengingVehicleEntity(); }, 300)) {
    road.Fail("the character did not leave the car");
    return result;
  }
  road.Step("The character left the car");

  const Engine::Vector3 doorway = door->GetTransform().Position();
  // Reads the character's position anew on each call, so the direction corrects itself every
  // frame. It lies flat on the ground plane.
  const auto away = [&] {
    Engine::Vector3 d = doorway - character->GetTransform().Position();
    d.y = 0;
    return d;
  };
  // Ends when the offer shows, within kEntryReach of the door, or after 1500 frames (30 s). The
  // distance test also keeps normalized() from being given a zero vector.
  for (int32_t frame = 0; frame < kMaxWalkFrames && !offer->IsVisible() && away().magnitude() > kEntryReach; ++frame) {
    character->KeyMovement(away().normalized(), Varkendel::MovementState::Forward);
    world.Step(kStep);
  }
  character->StopMove();
  // However the walk ended, the screen has 50 more frames (1 s) to show. A walk that ran out of
  // frames is therefore reported here too, with the distance that was left.
  if (!road.FramesUntil([&] { return offer->IsVisible(); }, 50)) {
    road.Fail("the purchase screen did not open at the door (" + Metres(away().magnitude()) + " from it)");
    return result;
  }
  result.offered = true;
  const int32_t price = economy->Prices().PropertyPrice(home->propertyData->propertyPriceTier);
  road.Step("At the door the purchase screen offers " + name + " for " + Interface::GarageTexts::Price(price));

  Engine::UiDriver ui(world);
  // Must be read before the click: the price paid is the difference afterwards. With 5000 before
  // and 3800 after, the log says 1200.
  const int32_t cash = holder->GetPlayerCash();
  ui.Click("PropertyPurchaseScreen/Window/Buy");
  world.Step(kStep);
  // The home's own flag decides whether the purchase went through, one frame after the click, not
  // what the screen shows.
  if (!home->owned) {
    road.Step("The purchase was refused: the wallet holds " + Interface::GarageTexts::Price(cash) + " cash");
    // The store the refusal opened and the offer close again; the road goes on without the home.
    if (Interface::StoreScreen* store = Interface::StoreScreen::Instance()) store->Hide();
    offer->Hide();
    world.Step(kStep);
    return result;
  }
  result.bought = true;
  road.Step("Bought " + name + " for " + Interface::GarageTexts::Price(cash - holder->GetPlayerCash()) +
            ": owned and saved");
  ui.Click("PropertyPurchaseScreen/Window/Visit");
  const Property::VisitableEntity* interior = building->visitableEntity.Get();
  const Engine::Transform* inside = interior ? interior->characterSpawnPoint.Get() : nullptr;
  // Without an interior or its spawn point this is false at once, with no waiting. Otherwise the
  // character must come within 1 m of the spawn point, height included, in 50 frames. A failure
  // here sets the error but leaves `bought` true.
  result.entered =
      inside &&
      road.FramesUntil([&] { return (character->GetTransform().Position() - inside->Position()).magnitude() < 1; }, 50);
  if (result.entered) road.Step("The owner walked into " + name);
  else road.Fail("the owner was not let in");
  return result;
}

}  // namespace GameAssets::Scripts::Data
