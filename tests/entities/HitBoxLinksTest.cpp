#include "kinds/damageable/HitBoxLinks.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PrimitiveColliders.h"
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
    // A query hit reaches the box through its collider: one there before the link, one after.
    Engine::Collider* before = go->AddComponent<Engine::SphereCollider>();
    std::vector<DamageableHitBox*> boxes = {go->AddComponent<DamageableHitBox>(), go->AddComponent<DamageableHitBox>()};
    if (c.link >= 0) HitBoxLinks::Link(*boxes[c.link]);
    Engine::Collider* after = go->AddComponent<Engine::BoxCollider>();
    if (c.remove >= 0) go->RemoveComponent(boxes[c.remove]);
    DamageableHitBox* first = c.first >= 0 ? boxes[c.first] : nullptr;
    EXPECT_EQ(HitBoxLinks::Find(*go), c.expect >= 0 ? boxes[c.expect] : nullptr);
    EXPECT_EQ(HitBoxLinks::FirstOn(*go), first);
    EXPECT_EQ(HitBoxLinks::FirstOn(*before), first);
    EXPECT_EQ(HitBoxLinks::FirstOn(*after), first);
  }
}

// A collider remembers the box its object linked; when that box goes and another object is
// linked with a new box, possibly at the dead one's address, the collider must name the new one.
TEST(HitBoxLinks, AColliderNamesTheBoxLinkedNow) {
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::GameObject* go = Engine::GameObject::Create(world, "target");
  Engine::Collider* collider = go->AddComponent<Engine::SphereCollider>();
  auto* gone = go->AddComponent<DamageableHitBox>();
  HitBoxLinks::Link(*gone);
  EXPECT_EQ(HitBoxLinks::FirstOn(*collider), gone);
  go->RemoveComponent(gone);
  EXPECT_EQ(HitBoxLinks::FirstOn(*collider), nullptr);
  auto* next = go->AddComponent<DamageableHitBox>();
  EXPECT_EQ(HitBoxLinks::FirstOn(*collider), next);
  HitBoxLinks::Link(*next);
  EXPECT_EQ(HitBoxLinks::FirstOn(*collider), next);
  // A box put first on the object is named once the object links again; the box linked before
  // stays named until then, as the table names it.
  Engine::GameObject* other = Engine::GameObject::Create(world, "other");
  Engine::Collider* otherCollider = other->AddComponent<Engine::CapsuleCollider>();
  EXPECT_EQ(HitBoxLinks::FirstOn(*otherCollider), nullptr);
  auto* otherBox = other->AddComponent<DamageableHitBox>();
  HitBoxLinks::Link(*otherBox);
  EXPECT_EQ(HitBoxLinks::FirstOn(*otherCollider), otherBox);
  EXPECT_EQ(HitBoxLinks::FirstOn(*collider), next);
  world.DestroyImmediate(other);
  EXPECT_EQ(HitBoxLinks::FirstOn(*collider), next);
}

// Asks for the object's hit box while the object is being destroyed, after its boxes were told.
class DestroyProbe : public Engine::Behaviour {
 public:
  DamageableHitBox** found = nullptr;
  DamageableHitBox** foundByCollider = nullptr;
  Engine::Collider* collider = nullptr;
  void OnDestroy() override {
    *found = HitBoxLinks::FirstOn(GetGameObject());
    *foundByCollider = HitBoxLinks::FirstOn(*collider);
  }
};

// A box already marked destroyed is still in memory, but a component scan passes over it: so
// must the link, or a hook running during the destruction would hand a dying box to an attack.
TEST(HitBoxLinks, ABoxBeingDestroyedIsNotHandedOut) {
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::GameObject* go = Engine::GameObject::Create(world, "target");
  Engine::Collider* collider = go->AddComponent<Engine::SphereCollider>();
  HitBoxLinks::Link(*go->AddComponent<DamageableHitBox>());
  DamageableHitBox* seen = go->GetComponent<DamageableHitBox>();
  DamageableHitBox* seenByCollider = seen;
  auto* probe = go->AddComponent<DestroyProbe>();
  probe->found = &seen;
  probe->foundByCollider = &seenByCollider;
  probe->collider = collider;
  world.DestroyImmediate(go);
  EXPECT_EQ(seen, nullptr);
  EXPECT_EQ(seenByCollider, nullptr);
}

}  // namespace
