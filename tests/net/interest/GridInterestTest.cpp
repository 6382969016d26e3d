#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <random>
#include <unordered_set>
#include <vector>

#include "engine/net/NetGameManager.h"
#include "net/interest/InterestGrid.h"
#include "support/FakeGraphicsDevice.h"
#include "support/GridInterestNetwork.h"

namespace Porvane {
namespace {

using Engine::ConnectionId;
using Engine::Vector3;
using TestSupport::GridInterestNetwork;
using Set = std::unordered_set<ConnectionId>;

// Cars of range 10 rebuilding every second, over a ground of 1000 x 1000 in cells of 100.
GridInterestNetwork::Options Options(int clients = 2, bool clientsReady = true) {
  GridInterestNetwork::Options options;
  options.clients = clients;
  options.clientsReady = clientsReady;
  return options;
}

TEST(GridInterest, OwnersWithinRangeSubscribeAtTheNextRebuild) {
  struct Case {
    const char* name;
    float distance;
    bool subscribes;
  };
  const Case cases[] = {
      {"inside the range", 9, true},
      {"at the range", 10, true},
      {"beyond the range", 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridInterestNetwork net(Options());
    ASSERT_TRUE(net.Ok());
    const ConnectionId a = net.Connection(0), b = net.Connection(1);
    GridVisibleChecker* carA = net.Spawn({100, 0, 100}, a);
    GridVisibleChecker* carB = net.Spawn({500, 0, 500}, b);
    ASSERT_TRUE(carA && carB);
    const uint32_t idA = carA->ObjectId(), idB = carB->ObjectId();
    ASSERT_TRUE(net.StepUntil([&] { return net.clients[0]->Has(idA) && net.clients[1]->Has(idB); }));
    EXPECT_EQ(GridInterestNetwork::Subscribers(*carA), Set{a});
    EXPECT_EQ(GridInterestNetwork::Subscribers(*carB), Set{b});

    GridInterestNetwork::Move(*carB, {100 + c.distance, 0, 100});
    net.StepSeconds(0.5f);
    EXPECT_EQ(GridInterestNetwork::Subscribers(*carA), Set{a}) << "nothing changes between rebuilds";
    EXPECT_FALSE(net.clients[1]->Has(idA));

    net.StepSeconds(0.6f);
    EXPECT_EQ(GridInterestNetwork::Subscribers(*carA), (c.subscribes ? Set{a, b} : Set{a}));
    EXPECT_EQ(GridInterestNetwork::Subscribers(*carB), (c.subscribes ? Set{a, b} : Set{b}));
    EXPECT_EQ(net.clients[1]->Has(idA), c.subscribes);
    EXPECT_EQ(net.clients[0]->Has(idB), c.subscribes);
    EXPECT_FALSE(GridInterestNetwork::Subscribers(*carA).count(net.HostConnection())) << "the host owns nothing here";

    GridInterestNetwork::Move(*carB, {500, 0, 500});
    net.StepSeconds(1.0f);
    EXPECT_EQ(GridInterestNetwork::Subscribers(*carA), Set{a});
    EXPECT_FALSE(net.clients[1]->Has(idA)) << "gone again";
  }
}

// The second client says it is ready only once its car is placed: the vote decides what it gets
// then, in 3D and strictly within range; the rebuild decides from then on, in the plane.
TEST(GridInterest, TheVoteAtReadyAgainstTheRebuildAtTheBoundary) {
  struct Case {
    const char* name;
    Vector3 offset;
    bool vote, rebuild;
  };
  const Case cases[] = {
      {"at the range along x", {10, 0, 0}, false, true},
      {"at the range on a diagonal of the plane", {6, 0, 8}, false, true},
      {"inside the range", {9, 0, 0}, true, true},
      {"beyond the range", {11, 0, 0}, false, false},
      {"near on the plane but high above: height counts only in the vote", {5, 40, 0}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridInterestNetwork net(Options(2, false));
    ASSERT_TRUE(net.Ok());
    net.MakeReady(0);
    const ConnectionId a = net.Connection(0), b = net.Connection(1);
    GridVisibleChecker* carA = net.Spawn({300, 0, 300}, a);
    ASSERT_NE(carA, nullptr);
    const Vector3 at = Vector3{300, 0, 300} + c.offset;
    ASSERT_NE(net.Spawn(at, b), nullptr);
    net.MakeReady(1);
    net.StepAll();
    EXPECT_EQ(GridInterestNetwork::Subscribers(*carA).count(b) > 0, c.vote) << "at ready";
    EXPECT_EQ(carA->ShouldAddSubscriber(b), c.vote);
    EXPECT_TRUE(carA->ShouldAddSubscriber(a)) << "the owner";

    net.StepSeconds(1.0f);
    EXPECT_EQ(GridInterestNetwork::Subscribers(*carA).count(b) > 0, c.rebuild) << "after the rebuild";
    EXPECT_EQ(net.clients[1]->Has(carA->ObjectId()), c.rebuild);
  }
}

// What each object's own rebuild would give it: the owners its checker finds through the grid
// alone, and its owner.
Set RebuiltAlone(GridVisibleChecker& checker) {
  Set subscribers;
  EXPECT_TRUE(checker.RebuildSubscribers(subscribers, false));
  if (checker.OwnerConnectionId() >= 0) subscribers.insert(checker.OwnerConnectionId());
  return subscribers;
}

// The timed rebuilds of a frame are made together: around one car of each client, objects at
// distances about the range, unowned ones and owned ones, get from the batch what their own
// rebuild finds, boundary included and height left out; the vote alone counts height.
TEST(GridInterest, TheBatchedRebuildFindsWhatEachObjectsOwnRebuildFinds) {
  struct Case {
    const char* name;
    Vector3 offset;  // from car A
    bool owned;      // by b, else by nobody
    bool reachesA;
    bool reachesB;  // its owner, or b's object high above within the range in the plane
    bool vote;
  };
  const Case cases[] = {
      {"inside", {9, 0, 0}, false, true, true, true},
      {"at the range along z", {0, 0, 10}, false, true, false, false},
      {"at the range on a diagonal", {-6, 0, -8}, true, true, true, false},
      {"just beyond", {10.01f, 0, 0}, false, false, true, false},
      {"high above, near in the plane", {3, 50, 0}, true, true, true, false},
      {"far", {200, 0, 0}, true, false, true, false},
  };
  GridInterestNetwork net(Options());
  ASSERT_TRUE(net.Ok());
  const ConnectionId a = net.Connection(0), b = net.Connection(1);
  const Vector3 atA{300, 0, 300};
  GridVisibleChecker* carA = net.Spawn(atA, a);
  ASSERT_NE(carA, nullptr);
  std::vector<GridVisibleChecker*> objects;
  for (const Case& c : cases) {
    objects.push_back(net.Spawn(atA + c.offset, c.owned ? b : Engine::kNoConnection));
    ASSERT_NE(objects.back(), nullptr) << c.name;
  }
  net.StepSeconds(1.1f);
  EXPECT_EQ(net.host.world.Service<InterestGrid>().QueuedRebuilds(), 0u);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    GridVisibleChecker& object = *objects[i];
    const Set& batched = GridInterestNetwork::Subscribers(object);
    EXPECT_EQ(batched, RebuiltAlone(object));
    EXPECT_EQ(batched.count(a) > 0, c.reachesA);
    EXPECT_EQ(batched.count(b) > 0, c.reachesB);
    EXPECT_EQ(net.clients[0]->Has(object.ObjectId()), c.reachesA);
    EXPECT_EQ(object.ShouldAddSubscriber(a), c.vote);
  }
  EXPECT_EQ(GridInterestNetwork::Subscribers(*carA), RebuiltAlone(*carA));
  EXPECT_EQ(GridInterestNetwork::Subscribers(*carA), (Set{a, b})) << "b's objects on the diagonal and above";
}

// Every object due in every frame while the owners move about, now a little (across a range's
// edge), now far, now out of the grid's cells and back, and a few objects move or change range
// too: after each frame every object's subscribers are what its own rebuild finds from where
// everything is. An object whose rebuild is let stand must be one no change reached.
TEST(GridInterest, RebuildsLetStandFollowEveryMoveOfTheOwners) {
  GridInterestNetwork net(Options(3));
  ASSERT_TRUE(net.Ok());
  std::mt19937 rng(7);
  const auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  std::vector<GridVisibleChecker*> cars;
  for (int i = 0; i < 3; ++i) cars.push_back(net.Spawn({uniform(90, 210), 0, uniform(90, 210)}, net.Connection(i)));
  std::vector<GridVisibleChecker*> objects;
  for (int i = 0; i < 80; ++i) {
    const bool owned = i % 10 == 0;
    objects.push_back(net.Spawn({uniform(80, 220), uniform(0, 30), uniform(80, 220)},
                                owned ? net.Connection(i % 3) : Engine::kNoConnection));
  }
  for (GridVisibleChecker* o : objects) {
    ASSERT_NE(o, nullptr);
    o->range = static_cast<int32_t>(uniform(5, 30));
    o->updateInterval = 0;
    o->updateCountDown = 0;
  }
  for (int frame = 0; frame < 150; ++frame) {
    for (GridVisibleChecker* car : cars) {
      const Vector3 at = car->GetTransform().Position();
      const float jump = frame % 37 == 0 ? 60.0f : 1.5f;
      Vector3 to{at.x + uniform(-jump, jump), 0, at.z + uniform(-jump, jump)};
      if (frame % 53 == 0) to.x = -40;  // left of the grid's cells
      GridInterestNetwork::Move(*car, to);
    }
    if (frame % 11 == 0) {
      GridVisibleChecker& o = *objects[static_cast<size_t>(frame) % objects.size()];
      GridInterestNetwork::Move(o, {uniform(80, 220), 0, uniform(80, 220)});
      o.range = static_cast<int32_t>(uniform(5, 40));
    }
    net.StepAll();
    for (size_t i = 0; i < objects.size(); ++i)
      ASSERT_EQ(GridInterestNetwork::Subscribers(*objects[i]), RebuiltAlone(*objects[i]))
          << "object " << i << " after frame " << frame;
  }
}

// A few objects move in every frame while the cars move: now within a step, now across the
// width of a range, now far beyond every other object and back; some take a range wider than any
// before, and now and then one is destroyed and a new one made. After each frame every object's
// subscribers are what its own rebuild finds.
TEST(GridInterest, RebuildsFollowObjectsMovingEveryFrame) {
  GridInterestNetwork net(Options(3));
  ASSERT_TRUE(net.Ok());
  std::mt19937 rng(11);
  const auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  std::vector<GridVisibleChecker*> cars;
  for (int i = 0; i < 3; ++i) cars.push_back(net.Spawn({uniform(100, 300), 0, uniform(100, 300)}, net.Connection(i)));
  const auto spawn = [&] {
    GridVisibleChecker* o = net.Spawn({uniform(80, 320), 0, uniform(80, 320)}, Engine::kNoConnection);
    if (!o) return o;
    o->range = static_cast<int32_t>(uniform(5, 30));
    o->updateInterval = 0;
    o->updateCountDown = 0;
    return o;
  };
  std::vector<GridVisibleChecker*> objects;
  for (int i = 0; i < 240; ++i) objects.push_back(spawn());
  for (GridVisibleChecker* o : objects) ASSERT_NE(o, nullptr);
  for (int frame = 0; frame < 120; ++frame) {
    for (GridVisibleChecker* car : cars) {
      const Vector3 at = car->GetTransform().Position();
      GridInterestNetwork::Move(*car, {at.x + uniform(-0.6f, 0.6f), 0, at.z + uniform(-0.6f, 0.6f)});
    }
    for (int k = 0; k < 12; ++k) {
      GridVisibleChecker& o = *objects[static_cast<size_t>(frame * 12 + k) % objects.size()];
      const Vector3 at = o.GetTransform().Position();
      const float step[] = {1, 45, 0};
      Vector3 to{at.x + uniform(-step[k % 3], step[k % 3]), 0, at.z + uniform(-step[k % 3], step[k % 3])};
      if (k % 3 == 2) to = frame % 2 ? Vector3{uniform(80, 320), 0, uniform(80, 320)} : Vector3{900, 0, -600};
      GridInterestNetwork::Move(o, to);
      if (k == 5) o.range = static_cast<int32_t>(uniform(5, frame % 4 ? 30 : 70));
    }
    if (frame % 9 == 4) {
      GridVisibleChecker*& doomed = objects[static_cast<size_t>(frame) % objects.size()];
      net.host.manager->NetworkDestroy(*doomed->Identity());
      net.StepAll();
      doomed = spawn();
      ASSERT_NE(doomed, nullptr);
    }
    net.StepAll();
    for (size_t i = 0; i < objects.size(); ++i)
      ASSERT_EQ(GridInterestNetwork::Subscribers(*objects[i]), RebuiltAlone(*objects[i]))
          << "object " << i << " after frame " << frame;
  }
}

// A countdown that runs out queues the object; the rebuild waits for the end of the frame, where
// an object destroyed meanwhile is passed over and the others are rebuilt.
TEST(GridInterest, RebuildsQueuedInAFrameAreMadeAfterIt) {
  GridInterestNetwork net(Options());
  ASSERT_TRUE(net.Ok());
  const ConnectionId a = net.Connection(0);
  ASSERT_NE(net.Spawn({100, 0, 100}, a), nullptr);
  GridVisibleChecker* near = net.Spawn({500, 0, 500}, Engine::kNoConnection);
  GridVisibleChecker* doomed = net.Spawn({502, 0, 500}, Engine::kNoConnection);
  ASSERT_TRUE(near && doomed);
  net.StepAll();
  GridInterestNetwork::Move(*near, {104, 0, 100});
  Engine::World::Scope scope(net.host.world);
  InterestGrid& interest = net.host.world.Service<InterestGrid>();
  for (GridVisibleChecker* object : {near, doomed}) {
    object->updateCountDown = 0;
    object->Update();
  }
  EXPECT_EQ(interest.QueuedRebuilds(), 2u);
  EXPECT_TRUE(GridInterestNetwork::Subscribers(*near).empty()) << "not before the frame ends";
  net.host.manager->NetworkDestroy(*doomed->Identity());
  GridManager::RebuildQueued(net.host.world);
  EXPECT_EQ(interest.QueuedRebuilds(), 0u);
  EXPECT_EQ(GridInterestNetwork::Subscribers(*near), Set{a});
  EXPECT_FLOAT_EQ(near->updateCountDown, near->updateInterval) << "the countdown starts again at once";
}

TEST(GridInterest, InTheXYPlaneDepthIsWhatTheRebuildIgnores) {
  GridInterestNetwork::Options options = Options();
  options.axis = EAxisMode::XY;
  GridInterestNetwork net(options);
  ASSERT_TRUE(net.Ok());
  const ConnectionId a = net.Connection(0), b = net.Connection(1);
  GridVisibleChecker* carA = net.Spawn({100, 100, 0}, a);
  GridVisibleChecker* carB = net.Spawn({100, 108, 300}, b);
  GridVisibleChecker* carFar = net.Spawn({100, 300, 0}, b);
  ASSERT_TRUE(carA && carB && carFar);
  EXPECT_FLOAT_EQ(carB->GetPosition().y, 108);
  EXPECT_FALSE(carA->ShouldAddSubscriber(b)) << "300 deep";
  net.StepSeconds(1.1f);
  EXPECT_EQ(GridInterestNetwork::Subscribers(*carA), (Set{a, b}));
  EXPECT_EQ(GridInterestNetwork::Subscribers(*carFar), Set{b});
}

TEST(GridInterest, RebuildsGoOnAtANearZeroTimeScale) {
  GridInterestNetwork net(Options());
  ASSERT_TRUE(net.Ok());
  const ConnectionId a = net.Connection(0), b = net.Connection(1);
  GridVisibleChecker* carA = net.Spawn({100, 0, 100}, a);
  GridVisibleChecker* carB = net.Spawn({500, 0, 500}, b);
  ASSERT_TRUE(carA && carB);
  net.host.world.GetTime().timeScale = 1e-6f;
  GridInterestNetwork::Move(*carB, {105, 0, 100});
  net.StepSeconds(1.1f);
  EXPECT_EQ(GridInterestNetwork::Subscribers(*carA), (Set{a, b}));
}

TEST(GridInterest, AnUnownedObjectStaysOutOfTheGridAndReachesTheOwnersNearIt) {
  GridInterestNetwork net(Options());
  ASSERT_TRUE(net.Ok());
  const ConnectionId a = net.Connection(0), b = net.Connection(1);
  GridVisibleChecker* monster = net.Spawn({200, 0, 200}, Engine::kNoConnection);
  GridVisibleChecker* carA = net.Spawn({205, 0, 200}, a);
  GridVisibleChecker* carB = net.Spawn({400, 0, 400}, b);
  ASSERT_TRUE(monster && carA && carB);
  net.StepSeconds(1.1f);
  EXPECT_FALSE(net.Grid()->Contains(monster->ObjectId()));
  EXPECT_TRUE(net.Grid()->Contains(carA->ObjectId()));
  EXPECT_EQ(net.Grid()->Count(), 2);
  EXPECT_EQ(GridInterestNetwork::Subscribers(*monster), Set{a});
  EXPECT_TRUE(net.clients[0]->Has(monster->ObjectId()));
  EXPECT_FALSE(net.clients[1]->Has(monster->ObjectId()));
}

// An unowned object whose rebuild found nothing to change is passed over while nothing it was
// made from changes; each such change brings it back at its next rebuild.
TEST(GridInterest, AStandingRebuildGivesWayToWhatChanged) {
  struct Case {
    const char* name;
    Vector3 monster, car;
    void (*change)(GridVisibleChecker& monster, GridVisibleChecker& car);
    bool reachedAfter;
    bool carried = false;  // the monster rides on a carrier at the origin from the start
  };
  const Case cases[] = {
      {"the owner comes near",
       {500, 0, 500},
       {700, 0, 500},
       [](GridVisibleChecker&, GridVisibleChecker& car) {
         GridInterestNetwork::Move(car, {505, 0, 500});
       },
       true},
      {"the object goes near the owner",
       {500, 0, 500},
       {700, 0, 500},
       [](GridVisibleChecker& monster, GridVisibleChecker&) {
         GridInterestNetwork::Move(monster, {695, 0, 500});
       },
       true},
      {"a parent carries it near the owner",
       {500, 0, 500},
       {700, 0, 500},
       [](GridVisibleChecker& monster, GridVisibleChecker&) {
         Engine::Transform* carrier = monster.GetTransform().Parent();
         carrier->SetPosition({195, 0, 0});
       },
       true,
       true},
      {"its range grows",
       {500, 0, 500},
       {700, 0, 500},
       [](GridVisibleChecker& monster, GridVisibleChecker&) { monster.range = 250; },
       true},
      {"the owner goes away",
       {500, 0, 500},
       {505, 0, 500},
       [](GridVisibleChecker&, GridVisibleChecker& car) {
         GridInterestNetwork::Move(car, {700, 0, 500});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridInterestNetwork net(Options());
    ASSERT_TRUE(net.Ok());
    const ConnectionId a = net.Connection(0);
    GridVisibleChecker* monster = net.Spawn(c.monster, Engine::kNoConnection);
    GridVisibleChecker* car = net.Spawn(c.car, a);
    ASSERT_TRUE(monster && car);
    if (c.carried)
      monster->GetTransform().SetParent(&Engine::GameObject::Create(net.host.world, "Carrier")->GetTransform());
    net.StepSeconds(2.1f);  // two rebuilds: the second one finds what the first one set
    ASSERT_EQ(GridInterestNetwork::Subscribers(*monster).count(a) > 0, !c.reachedAfter);
    c.change(*monster, *car);
    net.StepSeconds(1.1f);
    EXPECT_EQ(GridInterestNetwork::Subscribers(*monster).count(a) > 0, c.reachedAfter);
    EXPECT_EQ(net.clients[0]->Has(monster->ObjectId()), c.reachedAfter);
  }
}

// An owned object's rebuild stands too while nothing it was made from changes, and gives way to
// each change: another owner coming near or going away, its own range.
TEST(GridInterest, AnOwnedObjectsStandingRebuildGivesWayToWhatChanged) {
  struct Case {
    const char* name;
    Vector3 other;
    void (*change)(GridInterestNetwork& net, GridVisibleChecker& car, GridVisibleChecker& other);
    bool reachedAfter;
  };
  const Case cases[] = {
      {"the other owner comes near",
       {700, 0, 500},
       [](GridInterestNetwork&, GridVisibleChecker&, GridVisibleChecker& other) {
         GridInterestNetwork::Move(other, {505, 0, 500});
       },
       true},
      {"the other owner goes away",
       {505, 0, 500},
       [](GridInterestNetwork&, GridVisibleChecker&, GridVisibleChecker& other) {
         GridInterestNetwork::Move(other, {700, 0, 500});
       },
       false},
      {"its range grows",
       {700, 0, 500},
       [](GridInterestNetwork&, GridVisibleChecker& car, GridVisibleChecker&) { car.range = 250; },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridInterestNetwork net(Options());
    ASSERT_TRUE(net.Ok());
    const ConnectionId a = net.Connection(0), b = net.Connection(1);
    GridVisibleChecker* car = net.Spawn({500, 0, 500}, a);
    GridVisibleChecker* other = net.Spawn(c.other, b);
    ASSERT_TRUE(car && other);
    net.StepSeconds(2.1f);  // two rebuilds: the second one finds what the first one set
    ASSERT_EQ(GridInterestNetwork::Subscribers(*car).count(b) > 0, !c.reachedAfter);
    c.change(net, *car, *other);
    net.StepSeconds(1.1f);
    EXPECT_EQ(GridInterestNetwork::Subscribers(*car).count(b) > 0, c.reachedAfter);
    EXPECT_EQ(GridInterestNetwork::Subscribers(*car).count(a), 1u) << "its owner keeps it";
    EXPECT_EQ(net.clients[1]->Has(car->ObjectId()), c.reachedAfter);
  }
}

// A behaviour that, in its Update, switches off or destroys the checker of another object.
class CheckerStopper : public Engine::Behaviour {
 public:
  GridVisibleChecker* target = nullptr;
  bool destroy = false;
  void Update() override {
    if (!target) return;
    if (destroy) GetWorld().Destroy(&target->GetGameObject());
    else target->SetEnabled(false);
    target = nullptr;
  }
};

// The interest grid runs the checkers' frame work after the frame, for those the world would
// have called: a checker switched off in the frame its countdown runs out keeps its subscribers
// and countdown until it is switched on again; one destroyed in that frame is passed over.
TEST(GridInterest, ACheckerStoppedInAFrameIsLeftAloneFromThatFrameOn) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "switched off");
    GridInterestNetwork net(Options());
    ASSERT_TRUE(net.Ok());
    const ConnectionId a = net.Connection(0);
    GridVisibleChecker* car = net.Spawn({100, 0, 100}, a);
    GridVisibleChecker* monster = net.Spawn({500, 0, 500}, Engine::kNoConnection);
    GridVisibleChecker* witness = net.Spawn({502, 0, 500}, Engine::kNoConnection);
    ASSERT_TRUE(car && monster && witness);
    const uint32_t id = monster->ObjectId();
    net.StepAll();
    auto* stopper = Engine::GameObject::Create(net.host.world, "Stopper")->AddComponent<CheckerStopper>();
    stopper->destroy = destroy;
    net.StepAll();  // the stopper starts
    GridInterestNetwork::Move(*monster, {104, 0, 100});
    GridInterestNetwork::Move(*witness, {106, 0, 100});
    for (GridVisibleChecker* object : {monster, witness}) object->updateCountDown = 0.001f;
    stopper->target = monster;
    net.StepAll();
    EXPECT_EQ(GridInterestNetwork::Subscribers(*witness), Set{a}) << "the others run";
    if (destroy) {
      EXPECT_EQ(net.host.manager->FindSpawned(id), nullptr);
      continue;
    }
    net.StepSeconds(2.0f);
    EXPECT_TRUE(GridInterestNetwork::Subscribers(*monster).empty()) << "no rebuild while off";
    EXPECT_FLOAT_EQ(monster->updateCountDown, 0.001f) << "its countdown stopped";
    monster->SetEnabled(true);
    net.StepAll();
    EXPECT_EQ(GridInterestNetwork::Subscribers(*monster), Set{a}) << "on again: its countdown goes on";
  }
}

TEST(GridInterest, OwnershipTakesAnObjectIntoTheGridAndOutAtTheNextFrame) {
  GridInterestNetwork net(Options());
  ASSERT_TRUE(net.Ok());
  const ConnectionId b = net.Connection(1);
  GridVisibleChecker* car = net.Spawn({100, 0, 100}, Engine::kNoConnection);
  ASSERT_NE(car, nullptr);
  const uint32_t id = car->ObjectId();
  Engine::NetworkIdentity& identity = *car->Identity();
  net.StepAll();
  EXPECT_FALSE(net.Grid()->Contains(id));

  ASSERT_TRUE(net.host.manager->SetOwner(identity, b));
  EXPECT_FALSE(net.Grid()->Contains(id)) << "not before the frame ends";
  net.StepAll();
  EXPECT_TRUE(net.Grid()->Contains(id));
  EXPECT_TRUE(car->previouslyHasPlayer);

  GridInterestNetwork::Move(*car, {700, 0, 300});
  net.StepAll();
  EXPECT_EQ(net.Grid()->FirstContact(Circle(700, 300, 1)).value_or(nullptr), &identity) << "it follows its object";

  ASSERT_TRUE(net.host.manager->SetOwner(identity, Engine::kNoConnection));
  EXPECT_TRUE(net.Grid()->Contains(id));
  net.StepAll();
  EXPECT_FALSE(net.Grid()->Contains(id));

  ASSERT_TRUE(net.host.manager->SetOwner(identity, b));
  net.StepAll();
  ASSERT_TRUE(net.Grid()->Contains(id));
  net.host.manager->NetworkDestroy(identity);
  EXPECT_FALSE(net.Grid()->Contains(id)) << "a destroyed object leaves at once";
  net.StepAll();
  EXPECT_EQ(net.Grid()->Count(), 0);
}

TEST(GridInterest, ANewGridTakesTheOwnedObjectsAtOnce) {
  GridInterestNetwork net(Options());
  ASSERT_TRUE(net.Ok());
  const ConnectionId a = net.Connection(0), b = net.Connection(1);
  GridVisibleChecker* carA = net.Spawn({100, 0, 100}, a);
  GridVisibleChecker* carB = net.Spawn({106, 0, 100}, b);
  ASSERT_TRUE(carA && carB);
  net.StepAll();
  ObjectGrid* before = net.Grid();
  net.assets->Initialize();  // a scene change, say
  ASSERT_NE(net.Grid(), before);
  EXPECT_TRUE(net.Grid()->Contains(carA->ObjectId()));
  EXPECT_TRUE(net.Grid()->Contains(carB->ObjectId()));

  ASSERT_TRUE(net.Grid()->Remove(carA->ObjectId()));  // a key the grid lacks
  net.StepAll();
  EXPECT_TRUE(net.Grid()->Contains(carA->ObjectId())) << "the next update adds it again";
  net.StepSeconds(1.0f);
  EXPECT_EQ(GridInterestNetwork::Subscribers(*carA), (Set{a, b}));
}

// Outside the ground, owned objects sit in the border cells; a query circle wholly beyond the
// grid's far edge covers no cell and finds nobody.
TEST(GridInterest, BeyondTheFarEdgeOfTheGridOnlyTheBorderCellsAnswer) {
  struct Case {
    const char* name;
    float monsterX;
    bool reached;
  };
  const Case cases[] = {
      {"beyond the edge by less than the range", 1005, true},
      {"beyond the edge by more than the range", 1015, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridInterestNetwork net(Options());
    ASSERT_TRUE(net.Ok());
    const ConnectionId b = net.Connection(1);
    GridVisibleChecker* monster = net.Spawn({c.monsterX, 0, 500}, Engine::kNoConnection);
    ASSERT_NE(net.Spawn({1012, 0, 500}, b), nullptr);
    net.StepSeconds(1.1f);
    EXPECT_EQ(GridInterestNetwork::Subscribers(*monster).count(b) > 0, c.reached);
  }
}

TEST(GridInterest, AHostHidesWhatItsOwnPlayerDoesNotReceive) {
  for (const bool nullDevice : {false, true}) {
    SCOPED_TRACE(nullDevice ? "without graphics" : "with graphics");
    GridInterestNetwork net(Options());
    ASSERT_TRUE(net.Ok());
    TestSupport::FakeGraphicsDevice device(net.host.world, nullDevice);
    GridVisibleChecker* hostCar = net.Spawn({100, 0, 100}, net.HostConnection());
    GridVisibleChecker* carA = net.Spawn({600, 0, 600}, net.Connection(0));
    ASSERT_TRUE(hostCar && carA);
    net.StepSeconds(0.1f);
    EXPECT_FALSE(GridInterestNetwork::RenderingOff(*hostCar)) << "its own car is shown";
    EXPECT_EQ(GridInterestNetwork::RenderingOff(*carA), !nullDevice) << "out of interest: hidden";

    GridInterestNetwork::Move(*carA, {105, 0, 100});
    net.StepSeconds(1.0f);
    ASSERT_TRUE(GridInterestNetwork::Subscribers(*carA).count(net.HostConnection()));
    EXPECT_FALSE(GridInterestNetwork::RenderingOff(*carA)) << "in interest: shown";

    GridInterestNetwork::Move(*carA, {600, 0, 600});
    net.StepSeconds(1.0f);
    ASSERT_FALSE(GridInterestNetwork::Subscribers(*carA).count(net.HostConnection()));
    EXPECT_EQ(GridInterestNetwork::RenderingOff(*carA), !nullDevice) << "hidden again, not destroyed";
    EXPECT_NE(net.host.manager->FindSpawned(carA->ObjectId()), nullptr);
  }
}

}  // namespace
}  // namespace Porvane
