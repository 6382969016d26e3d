#include "kinds/damageable/HitBoxLinks.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "kinds/damageable/DamageableHitBox.h"

namespace {

using Varkendel::DamageableHitBox;
using Varkendel::HitBoxLinks;

// An object with two hit boxes: the link must always name the box a component scan would find
// first, or none, so a stale or wrong box is never handed to an attack.
TEST(HitBoxLinks, NameTheFirstBoxStillOnTheObject) {
  struct Case {
    const char* name;
    int link;    // box linked; -1 for none
    int remove;  // box removed afterwards; -1 for none
    int expect;  // box found; -1 for none
    int first;   // box FirstOn gives, the link or the scan; -1 for none
  };
  const std::vector<Case> cases = {
      {"the first box linked", 0, -1, 0, 0},   {"linking the second box names the first", 1, -1, 0, 0},
      {"the linked box removed", 0, 0, -1, 1}, {"the other box removed", 0, 1, 0, 0},
      {"never linked", -1, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::World world;
    Engine::World::Scope scope{world};
    Engine::GameObject* go = Engine::GameObject::Create(world, "target");
    std::vector<DamageableHitBox*> boxes = {go->AddComponent<DamageableHitBox>(), go->AddComponent<DamageableHitBox>()};
    if (c.link >= 0) HitBoxLinks::Link(*boxes[c.link]);
    if (c.remove >= 0) go->RemoveComponent(boxes[c.remove]);
    EXPECT_EQ(HitBoxLinks::Find(*go), c.expect >= 0 ? boxes[c.expect] : nullptr);
    EXPECT_EQ(HitBoxLinks::FirstOn(*go), c.first >= 0 ? boxes[c.first] : nullptr);
  }
}

// Asks for the object's hit box while the object is being destroyed, after its boxes were told.
class DestroyProbe : public Engine::Behaviour {
 public:
  DamageableHitBox** found = nullptr;
  void OnDestroy() override { *found = HitBoxLinks::FirstOn(GetGameObject()); }
};

// A box already marked destroyed is still in memory, but a component scan passes over it: so
// must the link, or a hook running during the destruction would hand a dying box to an attack.
TEST(HitBoxLinks, ABoxBeingDestroyedIsNotHandedOut) {
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::GameObject* go = Engine::GameObject::Create(world, "target");
  HitBoxLinks::Link(*go->AddComponent<DamageableHitBox>());
  DamageableHitBox* seen = go->GetComponent<DamageableHitBox>();
  go->AddComponent<DestroyProbe>()->found = &seen;
  world.DestroyImmediate(go);
  EXPECT_EQ(seen, nullptr);
}

}  // namespace
