#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/TempFolder.h"
#include "progress/events_api/RaceEventBase.h"
#include "progress/property/DoorController.h"
#include "progress/property/VisitableEntity.h"
#include "support/PropertyWorld.h"

namespace GameAssets::Scripts::Property {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A door of its own with one leaf per distance from closed to open, along x.
struct LoneDoor {
  Engine::World world;
  Engine::World::Scope scope{world};
  DoorController* door = nullptr;
  int closed = 0;
  int opened = 0;

  explicit LoneDoor(const std::vector<float>& ways) {
    Engine::GameObject* go = Engine::GameObject::Create(world, "Door");
    go->SetActive(false);
    door = go->AddComponent<DoorController>();
    for (size_t i = 0; i < ways.size(); ++i) {
      Engine::GameObject* leaf = Engine::GameObject::Create(world, "Leaf" + std::to_string(i));
      leaf->GetTransform().SetParent(&go->GetTransform(), false);
      leaf->AddComponent<Engine::Rigidbody>();
      door->doors.push_back({nullptr, {0, 0, static_cast<float>(i)}, {ways[i], 0, static_cast<float>(i)}, false});
    }
    go->SetActive(true);
    door->OnDoorClosed.Add([this] { ++closed; });
    door->OnDoorOpened.Add([this] { ++opened; });
    world.Step(kFrame);
  }
  Engine::Vector3 Leaf(size_t i) const { return door->doors[i].doorRig->GetTransform().LocalPosition(); }
  // Frames until the door reports the state; -1 when it does not within 400.
  int FramesUntil(DoorState state) {
    for (int frame = 1; frame <= 400; ++frame) {
      world.Step(kFrame);
      if (door->doorState == state) return frame;
    }
    return -1;
  }
};

// At a tenth of the remaining way a frame a leaf 1 m away moves for 44 frames and is put on its
// target in the 45th; the door opens when its slowest leaf is there, and says so once.
TEST(DoorsTest, LeavesStepATenthOfTheWayAndTheDoorOpensWithItsLastLeaf) {
  struct Case {
    std::vector<float> ways;
    int frames;
  };
  for (const Case& c : {Case{{1.0f}, 45}, Case{{1.0f, 2.0f}, 52}, Case{{0.005f}, 1}}) {
    SCOPED_TRACE(c.frames);
    LoneDoor d(c.ways);
    EXPECT_EQ(d.door->doorState, DoorState::Closed);
    EXPECT_EQ(d.Leaf(0), Engine::Vector3(0, 0, 0)) << "made closed";
    d.door->OpenDoor();
    if (c.frames > 1) {
      d.world.Step(kFrame);
      EXPECT_NEAR(d.Leaf(0).x, 0.1f * c.ways[0], 1e-5f);
      EXPECT_FALSE(d.door->doors[0].animationComplete);
      EXPECT_EQ(d.FramesUntil(DoorState::Opened) + 1, c.frames);
    } else {
      EXPECT_EQ(d.FramesUntil(DoorState::Opened), 1);
    }
    EXPECT_EQ(d.Leaf(0).x, c.ways[0]);
    EXPECT_EQ(d.opened, 1);
    d.world.Step(kFrame);
    EXPECT_EQ(d.opened, 1) << "an open door stays quiet";
  }
}

// A new state takes over mid-way; a door told to close while closed reports it the next frame.
TEST(DoorsTest, ACloseTurnsAnOpeningBackAndAClosedDoorReportsClosedAtOnce) {
  LoneDoor d({1.0f});
  d.door->CloseDoor();
  d.world.Step(kFrame);
  EXPECT_EQ(d.door->doorState, DoorState::Closed);
  EXPECT_EQ(d.closed, 1);

  d.door->OpenDoor();
  for (int i = 0; i < 10; ++i) d.world.Step(kFrame);
  const float halfway = d.Leaf(0).x;
  EXPECT_GT(halfway, 0.5f);
  d.door->doorState = DoorState::CloseInProgress;
  d.world.Step(kFrame);
  EXPECT_NEAR(d.Leaf(0).x, halfway * 0.9f, 1e-5f);
  EXPECT_GT(d.FramesUntil(DoorState::Closed), 0);
  EXPECT_EQ(d.Leaf(0).x, 0.0f);
  EXPECT_EQ(d.closed, 2);
  EXPECT_EQ(d.opened, 0);
}

struct ShippedDoorTest : ::testing::Test {
  TempFolder data;
  PropertyWorld p{data.Path()};
  DoorController& door = *p.building->doorController;

  void Step(float seconds) { p.w().Step(seconds); }
};

// The door in front of the home opens for the car or the avatar, closes only once the avatar
// (never the car) is more than 5 m from the tracker, and during a race nothing opens it.
TEST_F(ShippedDoorTest, OpensForCarOrAvatarAndClosesOnlyWhenTheAvatarHasGone) {
  const Engine::Vector3 inFront = p.At("DoorTrigger");
  struct Case {
    const char* who;
    bool race;
    bool opens;
  };
  for (const Case& c :
       {Case{"car", false, true}, Case{"avatar", false, true}, Case{"car", true, false}, Case{"avatar", true, false}}) {
    SCOPED_TRACE(std::string(c.who) + (c.race ? " in a race" : ""));
    Engine::GameObject& mover = std::string(c.who) == "car" ? *p.l.car : p.avatar->GetGameObject();
    Engine::GameObject* raceObject = c.race ? Engine::GameObject::Create(p.w().world, "Race") : nullptr;
    Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
    if (raceObject) locations->currentRacingEvent = raceObject->AddComponent<Racing::RaceEventBase>();
    // The avatar stands by the door while the car comes, so it is not closed at once.
    if (&mover == p.l.car) p.Put(*p.avatar, inFront + Engine::Vector3{2, 0, 0}, 0);
    p.Put(mover, inFront + Engine::Vector3{0, 0, -20}, kFrame);
    p.Put(mover, inFront, 1.0f);
    EXPECT_EQ(door.doorState, c.opens ? DoorState::Opened : DoorState::Closed);
    locations->currentRacingEvent.Reset();
    if (raceObject) Engine::DestroyImmediate(raceObject);
    if (!c.opens) continue;

    p.Put(*p.l.car, LocationWorld::kParked, 0.3f);
    EXPECT_EQ(door.doorState, DoorState::Opened) << "the car going away leaves the door open";
    p.Put(*p.avatar, inFront + Engine::Vector3{4.5f, 0, 0}, 0.3f);
    EXPECT_EQ(door.doorState, DoorState::Opened) << "4.5 m from the tracker";
    p.Put(*p.avatar, PropertyWorld::kAvatarParked, 1.5f);
    EXPECT_EQ(door.doorState, DoorState::Closed);
    p.Put(*p.l.car, LocationWorld::kParked, 0.3f);
    p.building->DeSpawnEntity();  // the interior the entries spawned goes with this case
  }
}

// Without a door the interior goes as soon as avatar and car are both away.
TEST_F(ShippedDoorTest, WithoutADoorTheInteriorGoesAtOnce) {
  p.building->doorController = nullptr;
  p.Put(*p.l.car, p.At("EntryDrive") + Engine::Vector3{0, 0, -20}, kFrame);
  p.Put(*p.l.car, p.At("EntryDrive"), 0.5f);
  ASSERT_NE(p.Interior(), nullptr);
  p.Put(*p.l.car, LocationWorld::kParked, 0);
  p.Put(*p.avatar, PropertyWorld::kAvatarParked, 0.12f);
  EXPECT_EQ(p.Interior(), nullptr);
  EXPECT_FALSE(p.building->activated);
  EXPECT_FALSE(p.building->waitingForDoorClose);
}

}  // namespace
}  // namespace GameAssets::Scripts::Property
