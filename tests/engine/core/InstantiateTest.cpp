#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RefRemap.h"

namespace Engine {
namespace {

struct Health : Behaviour {
  int hp = 10;
};
struct Tag : Component {};
// Refers to an object of its own tree.
struct Link : Behaviour {
  Ref<Tag> target;
};

void RegisterKinds() {
  ComponentTypes::Register<Health>("TestCopyHealth", [](const Component& from, Component& to) {
    static_cast<Health&>(to).hp = static_cast<const Health&>(from).hp;
  });
  ComponentTypes::Register<Tag>("TestCopyTag");
  ComponentTypes::Register<Link>(
      "TestCopyLink",
      [](const Component& from, Component& to) {
        static_cast<Link&>(to).target = static_cast<const Link&>(from).target;
      },
      [](const Component&, Component& to, const RefRemap& map) { map.Apply(static_cast<Link&>(to).target); });
}

// Where `t` sits below `root` ("." for the root itself), "outside" when it is not below it.
std::string PathFrom(const Transform& root, const Transform* t) {
  if (!t) return "none";
  std::string path;
  for (const Transform* at = t; at; at = at->Parent()) {
    if (at == &root) return path.empty() ? "." : path;
    path = at->GetGameObject().Name() + (path.empty() ? "" : "/" + path);
  }
  return "outside";
}

// A tree as text: names, active flags, components with their values, links as paths within
// the tree, children in order.
std::string Describe(const GameObject& go, const Transform& root) {
  std::string out = go.Name() + (go.ActiveSelf() ? "" : " (off)") + " [";
  for (const auto& c : go.Components()) {
    if (const auto* h = dynamic_cast<const Health*>(c.get())) out += "health " + std::to_string(h->hp) + "; ";
    if (dynamic_cast<const Tag*>(c.get())) out += "tag; ";
    if (const auto* l = dynamic_cast<const Link*>(c.get()))
      out += "link " + PathFrom(root, l->target ? &l->target->GetTransform() : nullptr) + "; ";
  }
  out += "] {";
  for (const Transform* child : go.GetTransform().Children()) out += Describe(child->GetGameObject(), root);
  return out + "} ";
}
std::string Describe(const GameObject& root) { return Describe(root, root.GetTransform()); }

// Root (Health, Link to Hand's tag) > Arm > Hand (Tag); Root > Leg.
struct Tree {
  World world;
  GameObject* root;
  GameObject* arm;
  GameObject* hand;
  GameObject* leg;
  Tree() {
    RegisterKinds();
    root = GameObject::Create(world, "Root");
    root->AddComponent<Health>()->hp = 42;
    arm = Child(*root, "Arm");
    hand = Child(*arm, "Hand");
    root->AddComponent<Link>()->target = hand->AddComponent<Tag>();
    leg = Child(*root, "Leg");
  }
  GameObject* Child(GameObject& parent, const char* name) {
    GameObject* go = GameObject::Create(world, name);
    go->GetTransform().SetParent(&parent.GetTransform(), false);
    return go;
  }
};

// Each copy is made from the template as it is at that moment, however it changed since the
// copy before (what the first copy gathered about the tree must not leak into the next).
// A copy's object starts as Create, SetActive(false) and SetParent(parent, false) would leave it:
// in the parent's scene (or the one asked for as a root), inactive, last among the children, and
// posed under its parent.
TEST(CreateInactive, StartsAsCreateDeactivateAndParentWouldLeaveIt) {
  World world;
  Scene& other = world.CreateScene("Other");
  GameObject* parent = GameObject::Create(world, "Parent", &other);
  parent->GetTransform().SetPosition({1, 2, 3});
  GameObject::Create(world, "Sibling", &other)->GetTransform().SetParent(&parent->GetTransform(), false);
  struct Row {
    const char* name;
    Transform* parent;
    Scene* expectedScene;
  };
  const std::vector<Row> rows = {
      {"under a parent of another scene", &parent->GetTransform(), &other},
      {"a root", nullptr, &world.ActiveScene()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const uint32_t structure = parent->StructureVersion();
    GameObject* go = GameObject::CreateInactive(world, "Copy", world.ActiveScene(), row.parent);
    EXPECT_EQ(go->GetScene(), row.expectedScene);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FALSE(go->ActiveInHierarchy());
    EXPECT_EQ(go->GetTransform().Parent(), row.parent);
    if (row.parent) {
      EXPECT_EQ(row.parent->Children().back(), &go->GetTransform());
      EXPECT_NE(parent->StructureVersion(), structure);
      EXPECT_EQ(go->GetTransform().Position(), Vector3(1, 2, 3));
    } else {
      const auto& roots = world.ActiveScene().RootObjects();
      EXPECT_NE(std::find(roots.begin(), roots.end(), go), roots.end());
    }
    go->SetActive(true);
    EXPECT_TRUE(go->ActiveInHierarchy());
  }
}

TEST(Instantiate, EveryCopyFollowsTheTemplateAsItIsNow) {
  struct Row {
    const char* change;
    std::function<void(Tree&)> apply;
  };
  const Row rows[] = {
      {"nothing", [](Tree&) {}},
      {"a field value", [](Tree& t) { t.root->GetComponent<Health>()->hp = 99; }},
      {"a component added deep down", [](Tree& t) { t.hand->AddComponent<Health>()->hp = 7; }},
      {"a component removed", [](Tree& t) { t.root->RemoveComponent(t.root->GetComponent<Health>()); }},
      {"the linked component removed", [](Tree& t) { t.hand->RemoveComponent(t.hand->GetComponent<Tag>()); }},
      {"a grandchild added", [](Tree& t) { t.Child(*t.hand, "Finger")->AddComponent<Tag>(); }},
      {"a child destroyed at once", [](Tree& t) { t.world.DestroyImmediate(t.leg); }},
      {"a child with children destroyed at the frame's end",
       [](Tree& t) {
         t.world.Destroy(t.arm);
         t.world.Step(0.1f);
       }},
      {"the children reordered", [](Tree& t) { t.leg->GetTransform().SetSiblingIndex(0); }},
      {"a child moved under another", [](Tree& t) { t.leg->GetTransform().SetParent(&t.hand->GetTransform(), false); }},
      {"a child moved out", [](Tree& t) { t.arm->GetTransform().SetParent(nullptr, false); }},
      {"a child renamed and switched off",
       [](Tree& t) {
         t.arm->SetName("Wing");
         t.arm->SetActive(false);
       }},
      {"an earlier copy placed inside", [](Tree& t) { Instantiate(*t.root, &t.hand->GetTransform()); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.change);
    Tree t;
    World::Scope scope(t.world);
    GameObject* first = Instantiate(*t.root);
    ASSERT_EQ(Describe(*first), Describe(*t.root));
    row.apply(t);
    const std::string wanted = Describe(*t.root);
    GameObject* second = Instantiate(*t.root);
    EXPECT_EQ(Describe(*second), wanted);
    // And a third, from what the second gathered.
    EXPECT_EQ(Describe(*Instantiate(*t.root)), wanted);
  }
}

// Copies are on their own: the template may go, and one made in its place is copied as itself.
TEST(Instantiate, CopiesOutliveTheirTemplate) {
  Tree t;
  World::Scope scope(t.world);
  const std::string shape = Describe(*t.root);
  GameObject* copy = Instantiate(*t.root);
  t.world.DestroyImmediate(t.root);
  t.world.Step(0.1f);
  EXPECT_EQ(Describe(*copy), shape);
  EXPECT_EQ(Describe(*Instantiate(*copy)), shape);

  GameObject* other = GameObject::Create(t.world, "Other");
  other->AddComponent<Link>()->target = t.Child(*other, "Eye")->AddComponent<Tag>();
  EXPECT_EQ(Describe(*Instantiate(*other)), "Other [link Eye; ] {Eye [tag; ] {} } ");
}

}  // namespace
}  // namespace Engine
