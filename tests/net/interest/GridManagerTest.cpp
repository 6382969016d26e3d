/*
 * Checks how GridManager turns a scene into an ObjectGrid. Each test gets a fresh world holding a
 * fake asset registry and a manager, sets the manager's public options, and then calls
 * Initialize() on the registry, which makes the manager measure the scene and build the grid.
 * Options therefore have to be set before that call. Results are read back through the static
 * lookup by world, or through the manager's corner helpers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Renderer.h"
#include "net/interest/GridManager.h"
#include "net/interest/InterestGrid.h"
#include "support/FakeNetworkAssets.h"

namespace Porvane {
namespace {

using Engine::Vector3;

// A world with the network manager's object (registry, then grid manager) and a scene to measure.
class GridManagerScene : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::World::Scope scope(world);
    Engine::GameObject* managerObject = Engine::GameObject::Create(world, "NetworkManager");
    assets = managerObject->AddComponent<TestSupport::FakeNetworkAssets>();
    manager = managerObject->AddComponent<GridManager>();
  }
  Engine::GameObject* Root(const std::string& name, const Vector3& position) {
    Engine::World::Scope scope(world);
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->GetTransform().SetPosition(position);
    return go;
  }
  // The bounds are centred on the object's own origin, so the measured area follows from position
  // and size: Road at x 100 with width 10 spans 95 to 105. No scope is opened here; FillScene
  // already holds one.
  static void AddRenderer(Engine::GameObject& go, const Vector3& size) {
    go.AddComponent<Engine::Renderer>()->localBounds = Engine::Bounds(Vector3::zero, size);
  }
  // Renderers at two places (one of them inside an inactive object), a box collider and a 2D box.
  void FillScene() {
    Engine::World::Scope scope(world);
    AddRenderer(*Root("Road", {100, 5, 200}), {10, 2, 10});
    Engine::GameObject* shed = Root("Shed", {0, 0, 0});
    Engine::GameObject* sign = Root("Sign", {300, 40, -50});
    // Shed sits at the origin, so Sign stays at (300, 40, -50) under it.
    sign->GetTransform().SetParent(&shed->GetTransform(), true);
    AddRenderer(*sign, Vector3::zero);
    // Only the parent is switched off. Sign counts as inactive through its ancestor, which is what
    // the includeInactive cases rely on.
    shed->SetActive(false);
    Root("Wall", {-100, 0, 0})->AddComponent<Engine::BoxCollider>()->SetSize({20, 20, 20});
    Root("Tile", {10, 20, 0})->AddComponent<Engine::BoxCollider2D>()->SetSize({4, 6});
  }
  // Looked up afresh on each call, because Initialize() replaces the grid and an older pointer
  // must not be used afterwards.
  ObjectGrid* Grid() const { return GridManager::Grid(world); }

  Engine::World world;
  // Both components belong to the world; the fixture only borrows the pointers.
  TestSupport::FakeNetworkAssets* assets = nullptr;
  GridManager* manager = nullptr;
};

TEST_F(GridManagerScene, BoundsComeFromTheChosenComponentsInTheChosenPlane) {
  FillScene();
  struct Case {
    const char* name;
    EGenerateGridMode mode;
    EAxisMode axis;
    bool includeInactive;
    // The corner with the smallest coordinates, not the largest; its y holds the world z when the
    // plane is XZ.
    Vector2 topLeft;
    float width, height;
  };
  // Renderers on XZ: Road covers x 95 to 105 and z 195 to 205, and Sign adds the point (300, -50).
  // Together that is x 95 to 300 and z -50 to 205, so 205 by 255. Without Sign only Road's 10 by
  // 10 remains.
  const std::vector<Case> cases = {
      {"renderers on x and z, inactive ones too",
       EGenerateGridMode::Renderer,
       EAxisMode::XZ,
       true,
       {95, -50},
       205,
       255},
      {"active renderers only", EGenerateGridMode::Renderer, EAxisMode::XZ, false, {95, 195}, 10, 10},
      {"renderers on x and y", EGenerateGridMode::Renderer, EAxisMode::XY, true, {95, 4}, 205, 36},
      {"3D colliders on x and z", EGenerateGridMode::Collider3D, EAxisMode::XZ, true, {-110, -10}, 20, 20},
      {"2D colliders on x and y", EGenerateGridMode::Collider2D, EAxisMode::XY, true, {8, 17}, 4, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One manager serves all cases, so each case sets every option it depends on.
    manager->generateGridMode = c.mode;
    manager->axisMode = c.axis;
    manager->includeInactiveComponents = c.includeInactive;
    manager->cellSize = 2;
    assets->Initialize();
    ASSERT_NE(Grid(), nullptr);
    EXPECT_EQ(GridManager::AxisMode(world), c.axis);
    EXPECT_NEAR(Grid()->TopLeft().x, c.topLeft.x, 0.1f);
    EXPECT_NEAR(Grid()->TopLeft().y, c.topLeft.y, 0.1f);
    EXPECT_NEAR(Grid()->Width(), c.width, 0.2f);
    EXPECT_NEAR(Grid()->Height(), c.height, 0.2f);
    EXPECT_FLOAT_EQ(Grid()->CellSize().x, 2);
    EXPECT_FLOAT_EQ(Grid()->CellSize().y, 2);
  }
}

TEST_F(GridManagerScene, EachInitialisationReplacesTheGridByAnEmptyOne) {
  EXPECT_EQ(Grid(), nullptr) << "none before the first initialisation";
  FillScene();
  assets->Initialize();
  ObjectGrid* first = Grid();
  ASSERT_NE(first, nullptr);
  first->Add(7, {}, Point(Vector2(100, 200)));
  int replaced = 0;
  Engine::Event<>& event = world.Service<InterestGrid>().replaced;
  const auto listener = event.Add([&] { ++replaced; });
  assets->Initialize();
  // The listener captures a local by reference, so it is removed before that local goes away.
  event.Remove(listener);
  ASSERT_NE(Grid(), nullptr);
  // Replacement is shown by the lost entry and the event count, not by comparing addresses, since
  // a new grid could reuse the old one's address.
  EXPECT_EQ(Grid()->Count(), 0);
  EXPECT_FALSE(Grid()->Contains(7));
  EXPECT_EQ(replaced, 1);
}

TEST_F(GridManagerScene, ASceneWithoutBoundsGetsADefaultGridAroundTheOrigin) {
  FillScene();
  assets->Initialize();  // a grid to be replaced
  manager->generateGridMode = EGenerateGridMode::Collider2D;
  manager->axisMode = EAxisMode::XZ;  // a 2D box has no depth: no area on x and z
  manager->defaultGridSize = 200;
  manager->cellSize = 50;
  Engine::LogCapture log;
  assets->Initialize();
  ASSERT_NE(Grid(), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no bounds")) << "said so";
  // The default grid is centred on the origin: size 200 starts at -200 / 2 = -100, and cells of 50
  // give 200 / 50 = 4 columns.
  EXPECT_FLOAT_EQ(Grid()->TopLeft().x, -100);
  EXPECT_FLOAT_EQ(Grid()->TopLeft().y, -100);
  EXPECT_FLOAT_EQ(Grid()->Width(), 200);
  EXPECT_EQ(Grid()->Columns(), 4);
  EXPECT_EQ(GridManager::AxisMode(world), EAxisMode::XZ);

  Engine::World empty;
  Engine::World::Scope scope(empty);
  Engine::GameObject* go = Engine::GameObject::Create(empty, "NetworkManager");
  auto* emptyAssets = go->AddComponent<TestSupport::FakeNetworkAssets>();
  go->AddComponent<GridManager>();
  emptyAssets->Initialize();
  ASSERT_NE(GridManager::Grid(empty), nullptr) << "nothing to measure at all";
  // This manager keeps its initial settings, so the expected numbers pin a default size of 1000,
  // starting at -500.
  EXPECT_FLOAT_EQ(GridManager::Grid(empty)->TopLeft().x, -500);
  EXPECT_FLOAT_EQ(GridManager::Grid(empty)->Height(), 1000);
}

TEST_F(GridManagerScene, CornerHelpersPlaceTheGridInTheWorldPlane) {
  EXPECT_EQ(manager->GetTopLeft(), Vector3::zero) << "no grid yet";
  FillScene();
  manager->cellSize = 5;
  struct Case {
    EAxisMode axis;
    Vector3 topLeft, cell, offsets;
  };
  // The axis outside the plane stays 0, even though Road's lowest y is 4. Offsets are cell counts
  // times cell size: 2 * 5 = 10 and -3 * 5 = -15. The z of -50 comes from the inactive Sign, so
  // these rows also depend on the manager's initial mode and includeInactive setting.
  const Case cases[] = {
      {EAxisMode::XZ, {95, 0, -50}, {5, 0, 5}, {10, 0, -15}},
      {EAxisMode::XY, {95, 4, 0}, {5, 5, 0}, {10, -15, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.axis));
    manager->axisMode = c.axis;
    assets->Initialize();
    const Vector3 topLeft = manager->GetTopLeft();
    const Vector3 cell = manager->GetCellSize();
    const Vector3 offsets = manager->GetOffsets(2, -3);
    EXPECT_FLOAT_EQ(topLeft.x, c.topLeft.x);
    EXPECT_FLOAT_EQ(topLeft.y, c.topLeft.y);
    EXPECT_FLOAT_EQ(topLeft.z, c.topLeft.z);
    EXPECT_FLOAT_EQ(cell.x, c.cell.x);
    EXPECT_FLOAT_EQ(cell.y, c.cell.y);
    EXPECT_FLOAT_EQ(cell.z, c.cell.z);
    EXPECT_FLOAT_EQ(offsets.x, c.offsets.x);
    EXPECT_FLOAT_EQ(offsets.y, c.offsets.y);
    EXPECT_FLOAT_EQ(offsets.z, c.offsets.z);
  }
}

TEST_F(GridManagerScene, DestroyingTheManagerDropsTheGridAndItsListener) {
  FillScene();
  assets->Initialize();
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(assets->ListenerCount(), 1);
  {
    Engine::World::Scope scope(world);
    // Only the component is destroyed; the registry on the same object lives on and can be
    // initialised again below. The fixture's manager pointer must not be used after this.
    world.DestroyImmediate(manager);
  }
  EXPECT_EQ(Grid(), nullptr);
  EXPECT_EQ(assets->ListenerCount(), 0);
  assets->Initialize();
  EXPECT_EQ(Grid(), nullptr) << "nobody builds one any more";
}

}  // namespace
}  // namespace Porvane
