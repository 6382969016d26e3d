#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/net/NetGameManager.h"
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
