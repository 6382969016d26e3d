/*
 * Checks that cloning an object tree rewrites the references the clone holds: what named an object
 * or component inside the source tree now names its counterpart in the clone, while references to
 * other objects and to records stay as they were. The fixture builds a small tree with a lamp
 * beside it and fills a Rig with references of both sorts. The first tests clone that tree in
 * different ways and pass the result to one shared check. The later ones read references from JSON
 * templates, where a name stands for a template's root or a component on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/ContentStore.h"
#include "engine/core/Engine.h"
#include "engine/fixtures/ContentFolder.h"
#include "engine/fixtures/TestContentTypes.h"

namespace Engine {
namespace {

using Testing::CarData;
using Testing::Marker;

// A value record holding references, nested in a component.
struct Grip {
  Ref<Transform> anchor;
  GameObject* owner = nullptr;
  // Hands the nested references to the visitor, so a Grip can be remapped both as a plain member
  // and as an element of a vector.
  template <class V>
  void Fields(V& v) {
    v("anchor", anchor);
    v("owner", owner);
  }
};

// Refers to objects of its own tree and beyond, in every form a field can take.
class Rig : public Behaviour {
 public:
  Ref<Transform> arm;             // a child's transform
  Marker* handMarker = nullptr;   // a component on a grandchild
  Ref<GameObject> self;           // the root
  GameObject* outside = nullptr;  // a scene object outside the tree
  Ref<Rig> peer;                  // another rig outside the tree
  const CarData* car = nullptr;   // a record
  std::vector<Ref<Marker>> markers;
  std::vector<Grip> grips;
  Grip grip;
  // What the references were when the copy woke.
  Transform* armAtAwake = nullptr;
  // The fields filled by the hooks are left out of Fields, so a copy does not inherit them and
  // they show what its own Awake and OnEnable saw.
  Transform* armAtEnable = nullptr;
  GameObject* gripOwnerAtAwake = nullptr;

  // These names are also the keys the JSON templates below use. A field missing here would not be
  // carried over to a copy.
  template <class V>
  void Fields(V& v) {
    v("arm", arm);
    v("handMarker", handMarker);
    v("self", self);
    v("outside", outside);
    v("peer", peer);
    v("car", car);
    v("markers", markers);
    v("grips", grips);
    v("grip", grip);
  }
  // Remapping has to be finished before the hooks run; done later, these would still record
  // objects of the original tree.
  void Awake() override {
    armAtAwake = arm.Get();
    gripOwnerAtAwake = grip.owner;
  }
  void OnEnable() override { armAtEnable = arm.Get(); }
};

class InstantiateRemapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Testing::RegisterTestContentTypes();
    Content::RegisterComponent<Rig>("TestRemapRig");
    // Rig > Arm > Hand (Marker); a scene object with its own marker and rig beside it.
    root = GameObject::Create(world, "Rig");
    rig = root->AddComponent<Rig>();
    arm = GameObject::Create(world, "Arm");
    arm->GetTransform().SetParent(&root->GetTransform(), false);
    hand = GameObject::Create(world, "Hand");
    hand->GetTransform().SetParent(&arm->GetTransform(), false);
    handMarker = hand->AddComponent<Marker>();
    outside = GameObject::Create(world, "Lamp");
    outsideMarker = outside->AddComponent<Marker>();
    outsideRig = outside->AddComponent<Rig>();

    // Filled in only now that both trees exist, so the original's own Awake saw null references.
    rig->arm = &arm->GetTransform();
    rig->handMarker = handMarker;
    rig->self = root;
    rig->outside = outside;
    rig->peer = outsideRig;
    rig->car = &car;
    // One inside, one outside and one null: elements are remapped one by one, and the null must
    // stay in its place rather than shorten the list.
    rig->markers = {handMarker, outsideMarker, nullptr};
    // The two grips mirror each other, inside anchor with outside owner and then the reverse, so
    // each field has to be judged by itself and not the record as a whole.
    rig->grips = {{&hand->GetTransform(), outside}, {&outside->GetTransform(), hand}};
    rig->grip = {&hand->GetTransform(), root};
  }

  // Every reference of `r` names `copy`'s own objects where the original named its tree.
  void ExpectPointsInto(const Rig& r, GameObject& copy) {
    Transform* copyArm = copy.GetTransform().Find("Arm");
    // A failed ASSERT leaves this helper only; the calling test carries on after it.
    ASSERT_NE(copyArm, nullptr);
    Transform* copyHand = copyArm->Find("Hand");
    ASSERT_NE(copyHand, nullptr);
    Marker* copyMarker = copyHand->GetGameObject().GetComponent<Marker>();
    EXPECT_EQ(r.arm.Get(), copyArm);
    EXPECT_EQ(r.handMarker, copyMarker);
    EXPECT_EQ(r.self.Get(), &copy);
    EXPECT_EQ(r.outside, outside);
    EXPECT_EQ(r.peer.Get(), outsideRig);
    // Records are shared, so the copy keeps the very same pointer.
    EXPECT_EQ(r.car, &car);
    ASSERT_EQ(r.markers.size(), 3u);
    EXPECT_EQ(r.markers[0].Get(), copyMarker);
    EXPECT_EQ(r.markers[1].Get(), outsideMarker);
    EXPECT_TRUE(r.markers[2].IsNull());
    ASSERT_EQ(r.grips.size(), 2u);
    EXPECT_EQ(r.grips[0].anchor.Get(), copyHand);
    EXPECT_EQ(r.grips[0].owner, outside);
    EXPECT_EQ(r.grips[1].anchor.Get(), &outside->GetTransform());
    EXPECT_EQ(r.grips[1].owner, &copyHand->GetGameObject());
    EXPECT_EQ(r.grip.anchor.Get(), copyHand);
    EXPECT_EQ(r.grip.owner, &copy);
    // It woke already referring to its own tree.
    EXPECT_EQ(r.armAtAwake, copyArm);
    EXPECT_EQ(r.armAtEnable, copyArm);
    EXPECT_EQ(r.gripOwnerAtAwake, &copy);
  }

  World world;
  CarData car;
  GameObject* root = nullptr;
  Rig* rig = nullptr;
  GameObject* arm = nullptr;
  GameObject* hand = nullptr;
  Marker* handMarker = nullptr;
  GameObject* outside = nullptr;
  Marker* outsideMarker = nullptr;
  Rig* outsideRig = nullptr;
};

TEST_F(InstantiateRemapTest, CopyRefersToItsOwnTreeAndKeepsOutsideReferences) {
  GameObject* copy = Instantiate(*root, {3, 0, 0}, Quaternion::identity);
  ASSERT_NE(copy, root);
  ExpectPointsInto(*copy->GetComponent<Rig>(), *copy);
  // The original is untouched.
  EXPECT_EQ(rig->arm.Get(), &arm->GetTransform());
  EXPECT_EQ(rig->handMarker, handMarker);
  EXPECT_EQ(rig->self.Get(), root);
  EXPECT_EQ(rig->grip.owner, root);
  EXPECT_EQ(rig->markers[0].Get(), handMarker);
}

TEST_F(InstantiateRemapTest, CopyOfACopyRefersToItself) {
  GameObject* first = Instantiate(*root);
  // The source is now a tree whose references were already rewritten, so they must be matched
  // against first and not against root. Checking first last shows that it was not altered by being
  // cloned.
  GameObject* second = Instantiate(*first);
  ASSERT_NE(first, second);
  ExpectPointsInto(*second->GetComponent<Rig>(), *second);
  ExpectPointsInto(*first->GetComponent<Rig>(), *first);
}

TEST_F(InstantiateRemapTest, CopyUnderAChildOfItsOriginalCopiesTheTreeOnce) {
  // The new parent lies inside the tree being cloned. If the copy were attached while the children
  // were still being walked, the walk would meet it under Hand and clone it again.
  GameObject* copy = Instantiate(*root, &hand->GetTransform());
  EXPECT_EQ(copy->GetTransform().Parent(), &hand->GetTransform());
  ExpectPointsInto(*copy->GetComponent<Rig>(), *copy);
  // The copy has the original's shape only: it did not copy itself along.
  Transform* copyHand = copy->GetTransform().Find("Arm")->Find("Hand");
  EXPECT_TRUE(copyHand->Children().empty());
  // The single child is the copy itself.
  EXPECT_EQ(hand->GetTransform().Children().size(), 1u);
}

TEST_F(InstantiateRemapTest, ReferencesReadFromTemplateFiles) {
  Testing::ContentFolder folder;
  // A handle to its own root and one to another template; a record by name.
  folder.Write("templates/Crane.json", R"({"type": "Template",
    "components": [{"type": "TestRemapRig", "self": "Crane", "peer": "Hook", "car": "Rig",
                    "markers": ["Hook", null]}],
    "children": [{"name": "Arm"}]})");
  // Hook carries both a Rig and a Marker, so the same name resolves by the type of the field: peer
  // gets the Rig, markers[0] the Marker.
  folder.Write("templates/Hook.json", R"({"type": "Template",
    "components": [{"type": "TestRemapRig"}, {"type": "TestMarker"}]})");
  folder.Write("Rig.json", R"({"type": "TestCarData", "title": "Rig"})");
  ContentStore& store = world.Service<ContentStore>();
  const ContentReport report = store.LoadFolder(folder.Path());
  ASSERT_TRUE(report.Clean()) << report.ToString();
  Template* crane = store.FindTemplate("Crane");
  Template* hook = store.FindTemplate("Hook");
  ASSERT_TRUE(crane && hook);
  const Rig& prototype = *crane->Root().GetComponent<Rig>();
  EXPECT_EQ(prototype.self.Get(), &crane->Root());
  EXPECT_EQ(prototype.peer.Get(), hook->Root().GetComponent<Rig>());
  ASSERT_EQ(prototype.markers.size(), 2u);
  EXPECT_EQ(prototype.markers[0].Get(), hook->Root().GetComponent<Marker>());

  // self named the prototype's own root and moves to the copy; peer and the marker belong to
  // another template and stay on Hook's prototype.
  GameObject* copy = crane->Instantiate();
  const Rig& r = *copy->GetComponent<Rig>();
  EXPECT_EQ(r.self.Get(), copy);
  EXPECT_EQ(r.peer.Get(), hook->Root().GetComponent<Rig>());
  EXPECT_EQ(r.markers[0].Get(), hook->Root().GetComponent<Marker>());
  ASSERT_NE(r.car, nullptr);
  EXPECT_EQ(r.car->title, "Rig");
}

TEST_F(InstantiateRemapTest, HandleToAMissingTemplateIsReported) {
  Testing::ContentFolder folder;
  // Two mistakes in one component, a name that matches no template and a number where a name
  // belongs. Both must show in the report, so the first may not hide the second.
  folder.Write("templates/Crane.json", R"({"type": "Template",
    "components": [{"type": "TestRemapRig", "peer": "Nowhere", "self": 3}]})");
  const ContentReport report = world.Service<ContentStore>().LoadFolder(folder.Path());
  const std::string text = report.ToString();
  EXPECT_FALSE(report.Clean());
  EXPECT_NE(text.find("Nowhere"), std::string::npos) << text;
  EXPECT_NE(text.find("self"), std::string::npos) << text;
}

}  // namespace
}  // namespace Engine
