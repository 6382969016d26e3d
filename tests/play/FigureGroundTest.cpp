// The player's figure on foot in the running open world of one process: where it is drawn (its
// skin posed as the frame left it) against the ground under it and against its hit boxes, as it
// stands after the start, after a walk of a few metres and after getting out of the car.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "app/HeadlessDrive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "entities/character/CharacterEntity.h"
#include "support/DrawnShapes.h"
#include "support/HeadlessGameWorld.h"
#include "systems/player/PlayerManager.h"

namespace GameAssets::Scripts::Data {
namespace {

using TestSupport::HeadlessGameWorld;
constexpr float kStep = HeadlessDrive::kStep;
constexpr int32_t kMaxFrames = 600;
constexpr float kFeetReach = 0.1f;  // metres between the figure's lowest point and the ground
constexpr float kWalk = 4.0f;       // metres walked

void Frames(Engine::World& world, int32_t count) {
  for (int32_t i = 0; i < count; ++i) world.Step(kStep);
}

// The top of whatever solid lies under the character's root, the character's own colliders
// left out; the lowest float when nothing does.
float GroundUnder(const Varkendel::CharacterEntity& character) {
  const Engine::Transform& root = character.GetTransform();
  const std::vector<Engine::RaycastHit> hits =
      Engine::Physics::RaycastAll(root.Position() + Engine::Vector3::up * 3, Engine::Vector3::down, 20,
                                  Engine::Physics::DefaultRaycastLayers, Engine::QueryTriggerInteraction::Ignore);
  for (const Engine::RaycastHit& hit : hits)
    if (hit.collider && !hit.collider->GetTransform().IsChildOf(root)) return hit.point.y;
  return std::numeric_limits<float>::lowest();
}

struct Stance {
  std::string when;
  float feetAboveGround = 0;  // the posed skin's lowest point above the ground under the root
  float rootAboveGround = 0;
  bool bodyHoldsTorso = false;  // the Body hit box holds the hips, the spine and the chest
  bool headBoxAtHead = false;   // the Head hit box holds the head's bone
};

Stance Measure(TestSupport::DrawnShapes& shapes, const Varkendel::CharacterEntity& character, std::string when) {
  Stance stance;
  stance.when = std::move(when);
  const Engine::Transform& root = character.GetTransform();
  const Engine::Transform* figure = root.Find("Figure");
  const float ground = GroundUnder(character);
  if (!figure) return stance;
  float lowest = std::numeric_limits<float>::max();
  for (const Engine::Vector3& p : shapes.PosedSkin(figure->GetGameObject())) lowest = std::min(lowest, p.y);
  stance.feetAboveGround = lowest - ground;
  stance.rootAboveGround = root.Position().y - ground;
  const Engine::Transform* hips = figure->Find("Hips");
  const Engine::Transform* spine = hips ? hips->Find("Spine") : nullptr;
  const Engine::Transform* head = spine ? spine->Find("Head") : nullptr;
  const Engine::Transform* body = root.Find("Body");
  const Engine::Transform* headBox = root.Find("Head");
  const auto* bodyCollider = body ? body->GetGameObject().GetComponent<Engine::Collider>() : nullptr;
  const auto* headCollider = headBox ? headBox->GetGameObject().GetComponent<Engine::Collider>() : nullptr;
  if (bodyCollider && hips && spine && head) {
    const Engine::Bounds box = bodyCollider->GetBounds();
    const Engine::Vector3 chest = (spine->Position() + head->Position()) * 0.5f;
    stance.bodyHoldsTorso = box.Contains(hips->Position()) && box.Contains(spine->Position()) && box.Contains(chest);
  }
  // The head's bone is its neck end: a little above it is the head itself.
  if (headCollider && head)
    stance.headBoxAtHead = headCollider->GetBounds().Contains(head->Position() + Engine::Vector3::up * 0.12f);
  return stance;
}

TEST(FigureOnTheGround, StandsOnItsFeetAfterTheStartAWalkAndGettingOutOfTheCar) {
  HeadlessGameWorld g;
  TestSupport::DrawnShapes shapes;
  std::vector<Stance> stances;
  std::string error;
  float walked = 0;
  const bool played = g.Play([&] {
    Managers::PlayerManager* player = Managers::PlayerManager::Instance();
    Varkendel::CharacterEntity* character = player ? player->PlayerCharacter() : nullptr;
    if (!character) {
      error = "no player character";
      return false;
    }
    Frames(g.world, 60);
    stances.push_back(Measure(shapes, *character, "standing after the start"));

    // A few metres on foot, as the keys move the figure, then a rest.
    const Engine::Vector3 from = character->GetTransform().Position();
    const Engine::Vector3 ahead = character->GetTransform().Forward();
    const auto gone = [&] {
      Engine::Vector3 d = character->GetTransform().Position() - from;
      d.y = 0;
      return d.magnitude();
    };
    for (int32_t i = 0; i < kMaxFrames && gone() < kWalk; ++i) {
      character->KeyMovement(ahead, Varkendel::MovementState::Forward);
      g.world.Step(kStep);
    }
    walked = gone();
    character->KeyMovement(Engine::Vector3::zero, Varkendel::MovementState::None);
    Frames(g.world, 30);
    stances.push_back(Measure(shapes, *character, "after a walk"));

    // The walk to the driver's door (the server boards a character whose body is within reach of
    // the handle), into the car and out again.
    if (const std::string why = HeadlessDrive::Board(g.world); !why.empty()) {
      error = why;
      return false;
    }
    Frames(g.world, 30);
    character->CallServerChangePlayerCarStatus(6);
    for (int32_t i = 0;
         i < kMaxFrames && (character->PassengingVehicleEntity() || character->PlayerMountingStatus() != 0); ++i)
      g.world.Step(kStep);
    Frames(g.world, 30);
    if (character->PassengingVehicleEntity()) {
      error = "the character did not get out";
      return false;
    }
    stances.push_back(Measure(shapes, *character, "out of the car"));
    return true;
  });
  for (const Stance& s : stances)
    std::printf("%s: feet %.3f m, root %.3f m above the ground\n", s.when.c_str(), s.feetAboveGround,
                s.rootAboveGround);
  ASSERT_TRUE(played) << g.Printed() << error;
  EXPECT_GE(walked, kWalk) << "the walk did not go its way";
  ASSERT_EQ(stances.size(), 3u);
  for (const Stance& s : stances) {
    SCOPED_TRACE(s.when + ": root " + std::to_string(s.rootAboveGround) + " m above the ground");
    EXPECT_LT(std::abs(s.feetAboveGround), kFeetReach) << "the feet are " << s.feetAboveGround << " m above the ground";
    EXPECT_TRUE(s.bodyHoldsTorso) << "the Body hit box is not where the torso is drawn";
    EXPECT_TRUE(s.headBoxAtHead) << "the Head hit box is not where the head is drawn";
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Data
