/*
 * Pins the controller's decision rules with plain values, without a world, a clock or an input
 * device. Most tests feed a function from a table or a few boundary values and compare the result,
 * so a changed threshold shows up as a named case. PointerHold is the exception: it remembers the
 * press between calls, so its frames must be fed in time order, with releases included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/controller/ControllerRules.h"

namespace {

using Varkendel::ExtraMovementState;
using Varkendel::MovementState;
using Varkendel::PointerHold;
namespace Rules = Varkendel::ControllerRules;

// Joins the flags with a bitwise or, starting from None, so expected states can be written as a
// list.
MovementState Flags(std::initializer_list<MovementState> flags) {
  MovementState state = MovementState::None;
  for (MovementState f : flags) state |= f;
  return state;
}

TEST(ControllerRulesTest, FaceCameraMovementGivesFlagsAndLeanFromTheInput) {
  struct Case {
    std::string name;
    Engine::Vector2 move;
    float viewX;
    MovementState state;
    Engine::Vector3 euler;
  };
  // An odd yaw that no moving case expects: it shows that idle poses take the camera's yaw, while
  // moving poses use fixed turns of 0, 180 or 90 degrees either way.
  const float yaw = 37;
  // In the euler angles x leans forward or back, y turns and z leans sideways, against the sign of
  // the sideways input. The lean is 5 degrees whatever the input's size, even on a diagonal. The
  // idle view flags need more than 0.3; exactly 0.3 gives none.
  const std::vector<Case> cases{
      {"forward", {0, 1}, 0, MovementState::Forward, {5, 0, 0}},
      {"forward left", {-1, 1}, 0, Flags({MovementState::Forward, MovementState::Left}), {5, 0, 5}},
      {"backward right", {1, -1}, 0, Flags({MovementState::Backward, MovementState::Right}), {-5, 180, -5}},
      {"only right", {1, 0}, 0, MovementState::Right, {0, -90, -5}},
      {"only left", {-1, 0}, 0, MovementState::Left, {0, 90, 5}},
      // A small stick deflection counts as full once normalised.
      {"small right", {0.2f, 0}, 0, MovementState::Right, {0, -90, -5}},
      {"idle, view right", {0, 0}, 0.31f, MovementState::IdleRight, {0, yaw, 0}},
      {"idle, view left", {0, 0}, -0.31f, MovementState::IdleLeft, {0, yaw, 0}},
      {"idle, view within 0.3", {0, 0}, 0.3f, MovementState::None, {0, yaw, 0}},
      // A diagonal of 45 degrees has both components at 0.707: both flags.
      {"diagonal", {1, 1}, 0, Flags({MovementState::Forward, MovementState::Right}), {5, 0, -5}},
  };
  for (const Case& c : cases) {
    const Rules::FaceCameraStep step = Rules::FaceCameraMovement(c.move, c.viewX, yaw);
    EXPECT_EQ(step.state, c.state) << c.name;
    EXPECT_EQ(step.euler, c.euler) << c.name;
  }
}

TEST(ControllerRulesTest, TheLastHeldModifierWinsAndReleaseGivesNone) {
  struct Case {
    bool sprint, crouch, crawl;
    ExtraMovementState state;
  };
  // Last means last in the order sprint, crouch, crawl, not the button pressed most recently: the
  // rule sees three booleans and no times. Crawl therefore beats both others.
  const std::vector<Case> cases{
      {false, false, false, ExtraMovementState::None},      {true, false, false, ExtraMovementState::IsSprinting},
      {true, true, false, ExtraMovementState::IsCrouching}, {false, true, true, ExtraMovementState::IsCrawling},
      {true, false, true, ExtraMovementState::IsCrawling},  {true, true, true, ExtraMovementState::IsCrawling},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Rules::ModifierState(c.sprint, c.crouch, c.crawl), c.state) << c.sprint << c.crouch << c.crawl;
}

TEST(ControllerRulesTest, CrosshairSpreadKeepsTheUnboundedSizeAndClampsTheElement) {
  struct Case {
    float size, power, current, element;
  };
  // The power is added to the size and only the element is held between 10 and 40. 39 + 5 keeps 44
  // as the current size while the element shows 40; 12 - 5 keeps 7 while the element shows 10.
  const std::vector<Case> cases{
      {39, 5, 44, 40},  // expansion past the top
      {12, -5, 7, 10},  // shrinking past the bottom
      {20, 5, 25, 25},  // inside the limits
      {40, 0, 40, 40},
  };
  for (const Case& c : cases) {
    const Rules::CrosshairStep step = Rules::Spread({c.size, c.size}, c.power, 10, 40);
    EXPECT_EQ(step.current, (Engine::Vector2{c.current, c.current})) << c.size << " + " << c.power;
    EXPECT_EQ(step.element, (Engine::Vector2{c.element, c.element})) << c.size << " + " << c.power;
  }
}

TEST(ControllerRulesTest, MovingClearsAFollowTargetFromFifteenUnitsOn) {
  EXPECT_FALSE(Rules::MoveClearsTarget(14.9f));
  // The limit itself counts: 15 clears the target, 14.9 does not.
  EXPECT_TRUE(Rules::MoveClearsTarget(15));
  EXPECT_TRUE(Rules::MoveClearsTarget(40));
}

TEST(ControllerRulesTest, FrontIsWithin115DegreesOfTheCameraAndZeroVectorsCount) {
  const Engine::Vector3 at{0, 0, 0};
  EXPECT_TRUE(Rules::IsInFront(Engine::Vector3::forward, at, {1, 0, 0}));       // 90 degrees
  EXPECT_TRUE(Rules::IsInFront(Engine::Vector3::forward, at, {1, 0, -0.4f}));   // 111.8 degrees
  EXPECT_FALSE(Rules::IsInFront(Engine::Vector3::forward, at, {1, 0, -0.5f}));  // 116.6 degrees
  EXPECT_FALSE(Rules::IsInFront(Engine::Vector3::forward, at, {0, 0, -1}));
  // A zero vector has no direction to measure, so it passes. Here the target lies straight behind
  // +z and would fail with a real camera direction, as in the check above.
  EXPECT_TRUE(Rules::IsInFront(Engine::Vector3::zero, at, {0, 0, -1}));
  EXPECT_TRUE(Rules::IsInFront(Engine::Vector3::forward, at, at));
}

TEST(ControllerRulesTest, FollowRequestsOnlyWhenTheTargetMovedAUnitOrMore) {
  const Engine::Vector3 mover{0, 0, 0};
  // With the target at z 10 and a gap of 2 - 0.5 = 1.5, the stop point is z 8.5, where the last
  // check places the mover.
  const Engine::Vector3 target{0, 0, 10};
  // Stop point 2 - 0.5 short of the target on the line from the mover.
  auto first = Rules::FollowRequest(mover, mover, target, 2, 0.5f, Engine::Vector3::positiveInfinity);
  // Infinity stands for no earlier request, so the first one is due however near the target is to
  // its old place.
  ASSERT_TRUE(first.has_value());
  // The request carries the target's own position, not the stop point.
  EXPECT_EQ(*first, target);
  // The last argument is the position sent before: a move of 0.9 is ignored, while 1.1 below asks
  // again.
  EXPECT_FALSE(Rules::FollowRequest(mover, mover, {0, 0, 10.9f}, 2, 0.5f, target).has_value());
  EXPECT_TRUE(Rules::FollowRequest(mover, mover, {0, 0, 11.1f}, 2, 0.5f, target).has_value());
  // Standing at the stop point already: nothing to send.
  EXPECT_FALSE(Rules::FollowRequest({0, 0, 8.5f}, mover, target, 2, 0.5f, Engine::Vector3::positiveInfinity));
}

TEST(ControllerRulesTest, ALongPressPicksOnceAfterASecondUnlessDraggedOrOverTheInterface) {
  struct Case {
    std::string name;
    std::vector<double> times;  // frame times while the pointer is down
    std::vector<float> x;       // pointer x per frame
    bool overUi;
    std::vector<bool> picks;
  };
  // Times are in seconds and the press starts at 0. Once 1.01 has picked, the later frames of the
  // same press stay false. A drag of exactly 10 is still allowed.
  const std::vector<Case> cases{
      {"released before a second", {0, 0.5, 0.99}, {0, 0, 0}, false, {false, false, false}},
      {"held past a second picks once",
       {0, 0.6, 1.01, 1.2, 1.5},
       {0, 0, 0, 0, 0},
       false,
       {false, false, true, false, false}},
      {"a drag of 10 units still picks", {0, 1.1}, {0, 10}, false, {false, true}},
      {"a drag beyond 10 units does not", {0, 1.1}, {0, 10.5f}, false, {false, false}},
      {"over the interface does not", {0, 1.1}, {0, 0}, true, {false, false}},
  };
  for (const Case& c : cases) {
    // A fresh hold per case, since a pick or a drag is remembered until release.
    PointerHold hold;
    hold.Update(-0.1, false, {}, false);  // released before the press
    for (size_t i = 0; i < c.times.size(); ++i)
      EXPECT_EQ(hold.Update(c.times[i], true, {c.x[i], 0, 0}, c.overUi), c.picks[i]) << c.name << " frame " << i;
  }
  // A new press after a release may pick again.
  PointerHold hold;
  hold.Update(0, true, {}, false);
  EXPECT_TRUE(hold.Update(1.1, true, {}, false));
  // The release re-arms the hold. The new press counts from 1.3, so 2.2 is only 0.9 seconds in and
  // 2.4 is 1.1.
  hold.Update(1.2, false, {}, false);
  hold.Update(1.3, true, {}, false);
  EXPECT_FALSE(hold.Update(2.2, true, {}, false));
  EXPECT_TRUE(hold.Update(2.4, true, {}, false));
}

}  // namespace
