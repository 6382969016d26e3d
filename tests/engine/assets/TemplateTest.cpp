/*
 * Follows templates from a JSON file or a builder function to live objects: the store keeps a
 * prototype that never wakes, and instances are cloned from it. The fixture loads one truck, and
 * the tests check the independence of its copies, look-ups by name and by component kind, and the
 * reports for malformed files. The asynchronous tests make a request, step the world and only then
 * read the result, because a handle is not done before that step. A separate test at the end
 * covers curve evaluation.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentStore.h"
#include "engine/core/Engine.h"
#include "engine/core/TextHash.h"
#include "engine/fixtures/ContentFolder.h"
#include "engine/fixtures/TestContentTypes.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/Resources.h"

namespace Engine {
namespace {

using Testing::CarData;
using Testing::ContentFolder;
using Testing::Marker;
using Testing::Spinner;

// The tests rely on these values. The address becomes the key, while the name "Truck" comes from
// the file. Seat sits 0.5 above Cab, which puts it at (0, 1.5, 2) from the root.
constexpr const char* kTruck = R"({
  "type": "Template", "address": "vehicles/truck",
  "tag": "Vehicle", "layer": 8,
  "components": [{"type": "TestSpinner", "speed": 2.5, "label": "body", "car": "Rig", "steps": [1, 2, 3]}],
  "children": [
    {"name": "Cab", "position": [0, 1, 2],
     "children": [{"name": "Seat", "position": [0, 0.5, 0], "components": [{"type": "TestMarker"}]}]},
    {"name": "Wheel", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [0.5, 0.5, 0.5],
     "components": [{"type": "TestSpinner", "speed": 9, "enabled": false}]},
    {"name": "Lights", "active": false}
  ]
})";

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before loading, since the files refer to component and record types by their
    // registered names.
    Testing::RegisterTestContentTypes();
    folder.Write("templates/Truck.json", kTruck);
    folder.Write("Rig.json", R"({"type": "TestCarData", "title": "Rig"})");
    const ContentReport report = Store().LoadFolder(folder.Path());
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can take the
    // truck as loaded.
    ASSERT_TRUE(report.Clean()) << report.ToString();
  }
  ContentStore& Store() { return world.Service<ContentStore>(); }
  World world;
  ContentFolder folder;
};

TEST_F(TemplateTest, InstantiatesTwiceIntoIndependentObjects) {
  Template* truck = Store().FindTemplate("Truck");
  ASSERT_NE(truck, nullptr);
  EXPECT_EQ(truck->Key(), "vehicles/truck");
  // The id is hashed from the name, not from the address that Key returns.
  EXPECT_EQ(truck->AssetId(), TextHash32("Truck"));
  // The prototype never wakes and is not found in the world.
  EXPECT_EQ(truck->Root().GetComponent<Spinner>()->awakeCount, 0);
  EXPECT_EQ(world.Find("Truck"), nullptr);

  GameObject* a = truck->Instantiate({10, 0, 0}, Quaternion::identity);
  GameObject* b = truck->Instantiate({-10, 0, 0}, Quaternion::identity);
  ASSERT_TRUE(a && b);
  ASSERT_NE(a, b);
  for (GameObject* go : {a, b}) {
    EXPECT_EQ(go->Name(), "Truck");
    EXPECT_EQ(go->Tag(), "Vehicle");
    EXPECT_EQ(go->Layer(), 8);
    EXPECT_EQ(go->GetScene(), &world.ActiveScene());
    auto* spinner = go->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->awakeCount, 1);
    EXPECT_FLOAT_EQ(spinner->speedAtAwake, 2.5f);  // woke with its authored fields in place
    EXPECT_EQ(spinner->label, "body");
    // Both copies point at the one record in the store; records are not cloned with the tree.
    EXPECT_EQ(spinner->car, Store().Find<CarData>("Rig"));
    EXPECT_EQ(spinner->steps, (std::vector<int32_t>{1, 2, 3}));
    Transform* seat = go->GetTransform().Find("Cab/Seat");
    ASSERT_NE(seat, nullptr);
    EXPECT_NE(seat->GetGameObject().GetComponent<Marker>(), nullptr);
    Transform* wheel = go->GetTransform().Find("Wheel");
    ASSERT_NE(wheel, nullptr);
    // The look-up also returns disabled components, just as Find below reaches the inactive
    // Lights.
    EXPECT_FALSE(wheel->GetGameObject().GetComponent<Spinner>()->Enabled());
    EXPECT_FLOAT_EQ(wheel->GetGameObject().GetComponent<Spinner>()->speed, 9.0f);
    EXPECT_EQ(wheel->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(go->GetTransform().Find("Lights")->GetGameObject().ActiveSelf());
  }
  // Root (10, 0, 0) plus Cab (0, 1, 2) plus Seat (0, 0.5, 0) gives (10, 1.5, 2).
  EXPECT_LT((a->GetTransform().Find("Cab/Seat")->Position() - Vector3(10, 1.5f, 2)).magnitude(), 1e-5f);
  EXPECT_LT((b->GetTransform().Find("Cab/Seat")->Position() - Vector3(-10, 1.5f, 2)).magnitude(), 1e-5f);

  // Changing one copy leaves the other and the template alone.
  a->GetComponent<Spinner>()->speed = 100;
  // Would show up as a fourth step in b if the copies shared the vector's storage.
  a->GetComponent<Spinner>()->steps.push_back(4);
  a->GetTransform().Find("Cab")->SetLocalPosition({5, 5, 5});
  // Takes effect at once, so a wheel shared with b or the prototype would already be missing in
  // the look-ups below.
  DestroyImmediate(&a->GetTransform().Find("Wheel")->GetGameObject());
  EXPECT_FLOAT_EQ(b->GetComponent<Spinner>()->speed, 2.5f);
  EXPECT_EQ(b->GetComponent<Spinner>()->steps.size(), 3u);
  EXPECT_EQ(b->GetTransform().Find("Cab")->LocalPosition(), Vector3(0, 1, 2));
  EXPECT_NE(b->GetTransform().Find("Wheel"), nullptr);
  EXPECT_FLOAT_EQ(truck->Root().GetComponent<Spinner>()->speed, 2.5f);
  EXPECT_NE(truck->Root().GetTransform().Find("Wheel"), nullptr);
}

TEST_F(TemplateTest, CodeBuilderTemplatesAreFoundByNameAndListedByKind) {
  int built = 0;
  // The builder holds built by reference and runs at a later look-up, so the counter has to
  // outlive every use of "Cone"; here all of them fall within this test.
  Store().RegisterTemplate("Cone", [&](GameObject& root) {
    ++built;
    root.AddComponent<Spinner>()->speed = 4;
    // Tip is given the root's own scene, which keeps the child together with its prototype.
    GameObject* tip = GameObject::Create(root.GetWorld(), "Tip", root.GetScene());
    tip->GetTransform().SetParent(&root.GetTransform(), false);
  });
  // This call names no world or store, so the registration is not tied to the fixture; the prefix
  // keeps the name apart from others.
  Content::RegisterTemplate("TemplateTest.Barrier", [](GameObject& root) { root.AddComponent<Marker>(); });

  GameObject* cone = Resources::Load(world, "Cone");
  ASSERT_NE(cone, nullptr);
  EXPECT_EQ(Resources::Load(world, "Cone"), cone);
  EXPECT_EQ(built, 1);  // built once, on first use
  EXPECT_EQ(cone->GetComponent<Spinner>()->awakeCount, 0);
  // The typed form returns the component on the prototype's root instead of the object.
  EXPECT_EQ(Resources::Load<Spinner>(world, "Cone"), cone->GetComponent<Spinner>());
  EXPECT_NE(Resources::Load<Marker>(world, "TemplateTest.Barrier"), nullptr);
  EXPECT_EQ(Resources::Load(world, "NoSuch"), nullptr);

  GameObject* copy = Instantiate(*cone);
  EXPECT_FLOAT_EQ(copy->GetComponent<Spinner>()->speed, 4.0f);
  EXPECT_EQ(copy->GetComponent<Spinner>()->awakeCount, 1);
  EXPECT_NE(copy->GetTransform().Find("Tip"), nullptr);

  // Templates by the kind of their root component, in name order.
  std::vector<std::string> names;
  // Barrier is left out because its root has only a Marker, and the Spinner on Truck's wheel adds
  // no second entry because only roots count. Cone comes first although Truck was loaded earlier.
  for (Spinner* s : Resources::LoadAll<Spinner>(world)) names.push_back(s->GetGameObject().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Cone", "Truck"}));
}

TEST_F(TemplateTest, RegisteredComponentsCopyTheirFieldsThroughInstantiate) {
  GameObject* original = GameObject::Create(world, "Original");
  auto* s = original->AddComponent<Spinner>();
  s->speed = 7;
  s->label = "copied";
  s->steps = {5};
  s->awakeCount = 40;  // not an authored field: not copied
  GameObject* copy = Instantiate(*original);
  auto* c = copy->GetComponent<Spinner>();
  EXPECT_FLOAT_EQ(c->speed, 7.0f);
  EXPECT_EQ(c->label, "copied");
  EXPECT_EQ(c->steps, (std::vector<int32_t>{5}));
  // The copy starts from a fresh count and wakes once; had the 40 been carried over, this would be
  // 41.
  EXPECT_EQ(c->awakeCount, 1);
  // Lists the visited fields in order, so a field added to Spinner has to be added here as well.
  EXPECT_EQ(FieldNames(*c), (std::vector<std::string>{"speed", "label", "car", "steps"}));
}

TEST_F(TemplateTest, BadTemplateNodesAreReported) {
  ContentFolder bad;
  // Values that cannot be used (layer 40, an unknown component type, a number as name) are errors,
  // while unknown keys such as "colour" and "sped" are only warnings. One load has to report them
  // all.
  bad.Write("Broken.json", R"({"type": "Template", "layer": 40, "colour": 1,
    "components": [{"type": "NoSuchComponent"}, {"type": "TestSpinner", "sped": 1}],
    "children": [{"name": 5}]})");
  const ContentReport report = Store().LoadFolder(bad.Path());
  EXPECT_TRUE(report.HasError("layer must be 0..31"));
  EXPECT_TRUE(report.HasWarning("colour"));
  EXPECT_TRUE(report.HasError("unknown component type 'NoSuchComponent'"));
  // Indices count from zero and include the component that could not be created, so the spinner is
  // still number 1.
  EXPECT_TRUE(report.HasWarning("components[1].sped"));
  EXPECT_TRUE(report.HasError("children[0].name"));
  for (const auto& i : report.issues) EXPECT_EQ(i.file, "Broken.json");
}

TEST_F(TemplateTest, AddressableInstanceCompletesInALaterFrameAndReleaseDestroysIt) {
  Addressables& addressables = Addressables::Of(world);
  GameObject* parent = GameObject::Create(world, "Holder");
  // The offset tells world from local placement: the requested (1, 2, 3) is a world position, and
  // taken as local it would end up at (1, 2, 8).
  parent->GetTransform().SetPosition({0, 0, 5});
  auto handle =
      addressables.InstantiateAsync("vehicles/truck", {1, 2, 3}, Quaternion::identity, &parent->GetTransform());
  EXPECT_TRUE(handle.IsValid());
  EXPECT_FALSE(handle.IsDone());
  world.Step(0.016f);
  ASSERT_TRUE(handle.IsDone());
  ASSERT_TRUE(handle.Succeeded()) << handle.Error();
  GameObject* instance = handle.Result();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->GetTransform().Parent(), &parent->GetTransform());
  EXPECT_LT((instance->GetTransform().Position() - Vector3(1, 2, 3)).magnitude(), 1e-5f);

  // The Ref turns null when the object is destroyed, which a plain pointer cannot show.
  Ref<GameObject> ref(instance);
  // The handle is invalid at once; the object is only expected to be gone after the next step.
  handle.Release();
  EXPECT_FALSE(handle.IsValid());
  EXPECT_EQ(handle.Result(), nullptr);
  world.Step(0.016f);
  EXPECT_TRUE(ref.IsNull());
  handle.Release();  // twice is harmless
}

TEST_F(TemplateTest, AddressableFailuresAreReportedNotHung) {
  Addressables& addressables = Addressables::Of(world);
  LogCapture log;
  auto missing = addressables.InstantiateAsync("no/such/key", {}, Quaternion::identity);
  GameObject* parent = GameObject::Create(world, "Doomed");
  auto orphan = addressables.InstantiateAsync(AssetReference("vehicles/truck"), {}, Quaternion::identity,
                                              &parent->GetTransform());
  // The parent goes away between the request and the step that would complete it, so the request
  // must fail rather than attach to a destroyed object.
  DestroyImmediate(parent);
  auto released = addressables.InstantiateAsync("vehicles/truck", {}, Quaternion::identity);
  // Released before its turn: the handle then counts as done and failed, not as pending.
  released.Release();
  world.Step(0.016f);
  for (const auto* h : {&missing, &orphan, &released}) {
    EXPECT_TRUE(h->IsDone());
    EXPECT_TRUE(h->Failed());
    EXPECT_EQ(h->Result(), nullptr);
  }
  EXPECT_NE(missing.Error().find("no/such/key"), std::string::npos);
  // Every truck brings spinners, so a count of zero proves that no request left an instance
  // behind. The prototype's spinners are not counted either.
  EXPECT_EQ(world.FindObjectsOfType<Spinner>().size(), 0u);
}

TEST_F(TemplateTest, ReleaseInstanceFindsTheHandleThatMadeIt) {
  Addressables& addressables = Addressables::Of(world);
  auto handle = addressables.InstantiateAsync("vehicles/truck", {}, Quaternion::identity);
  world.Step(0.016f);
  GameObject* instance = handle.Result();
  ASSERT_NE(instance, nullptr);
  Ref<GameObject> ref(instance);
  EXPECT_TRUE(addressables.ReleaseInstance(instance));
  EXPECT_FALSE(handle.IsValid());
  // The first release dropped the link from instance to handle, so a repeat finds nothing and
  // returns false.
  EXPECT_FALSE(addressables.ReleaseInstance(instance));
  world.Step(0.016f);
  EXPECT_TRUE(ref.IsNull());
}

TEST_F(TemplateTest, ResourcesLoadAsyncDeliversTheTemplateNextFrame) {
  auto handle = Resources::LoadAsync(world, "Truck");
  auto missing = Resources::LoadAsync(world, "Nothing");
  EXPECT_FALSE(handle.IsDone());
  int calls = 0;
  // Added before the step, so the callback is waiting when the load completes, and it must run
  // exactly once.
  handle.Completed([&](const AsyncOperationHandle<GameObject*>& h) {
    ++calls;
    EXPECT_TRUE(h.Succeeded());
  });
  world.Step(0.016f);
  EXPECT_EQ(calls, 1);
  // A load delivers the prototype itself, not a copy of it.
  EXPECT_EQ(handle.Result(), &Store().FindTemplate("Truck")->Root());
  EXPECT_TRUE(missing.Failed());
}

TEST(AnimationCurve, EvaluatesBetweenKeysAndHoldsTheEnds) {
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
  struct Case {
    float t;
    float expected;
  };
  // The slope is 10 / 2 = 5 per unit, so 0.5 gives 2.5; times -1 and 3 lie outside the keys and
  // take the end values 0 and 10.
  for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{0.5f, 2.5f}, Case{1, 5}, Case{2, 10}, Case{3, 10}})
    EXPECT_NEAR(line.Evaluate(c.t), c.expected, 1e-5f) << c.t;
  AnimationCurve flat;
  EXPECT_FLOAT_EQ(flat.Evaluate(1), 0.0f);
  // Added out of order on purpose: AddKey keeps the keys sorted by time, so the key at 0 moves to
  // the front.
  flat.AddKey(1, 3);
  flat.AddKey(0, 1);
  EXPECT_FLOAT_EQ(flat.keys[0].time, 0.0f);
  EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 2.0f);  // flat tangents: smooth step through the midpoint
}

}  // namespace
}  // namespace Engine
