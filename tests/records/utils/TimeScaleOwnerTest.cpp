#include <gtest/gtest.h>

#include "base/utils/TimeScaleOwner.h"
#include "engine/core/World.h"

namespace Varkendel {
namespace {

TEST(TimeScaleOwner, RequestsNestAndStopsWinUntilAllAreGiven) {
  Engine::World world;
  world.GetTime().timeScale = 0.5f;  // the scale found when the owner is made is the base
  TimeScaleOwner& owner = TimeScaleOwner::Of(world);
  const int askers[4] = {};  // two scale requests, two screens that stop time
  enum Op { Ask, Give, Stop, Resume };
  struct Step {
    Op op;
    int who;
    float scale;  // asked
    float expected;
  };
  const Step steps[] = {
      {Ask, 0, 0.1f, 0.1f}, {Ask, 1, 0.2f, 0.2f}, {Give, 0, 0, 0.2f},  {Ask, 0, 0.3f, 0.3f},
      {Stop, 2, 0, 1e-6f},  {Stop, 3, 0, 1e-6f},  {Give, 0, 0, 1e-6f}, {Resume, 2, 0, 1e-6f},
      {Resume, 3, 0, 0.2f}, {Give, 1, 0, 0.5f},   {Ask, 0, -1, 0.5f},  // a negative scale is refused
      {Give, 1, 0, 0.5f},                                              // giving twice changes nothing
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    const int* who = &askers[s.who];
    switch (s.op) {
      case Ask: owner.Request(who, s.scale); break;
      case Give: owner.Release(who); break;
      case Stop: owner.HoldStop(who); break;
      case Resume: owner.ReleaseStop(who); break;
    }
    EXPECT_FLOAT_EQ(world.GetTime().timeScale, s.expected) << "step " << i;
  }
  EXPECT_FALSE(owner.Holds(&askers[0]));
  EXPECT_FALSE(owner.Stopped());
}

}  // namespace
}  // namespace Varkendel
