// The open world's roads: the asphalt strip along a way through given points, and the shipped
// roads that lead from the start property to every race's start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "systems/racing/RaceRoad.h"
#include "systems/racing/WorldRoad.h"

namespace GameAssets::Scripts::Racing::world_road_test {
namespace {

using Engine::Vector3;
using nlohmann::json;

// Height is left out, so a point raised above or below a road is still measured by its place on
// the map.
float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The smallest turn between two legs of a line, in degrees, at its sharpest.
float SharpestTurn(const std::vector<Vector3>& line) {
  float sharpest = 0;
  // A turn needs a point with a neighbour on both sides, so a line of two points has none and
  // gives 0.
  for (size_t k = 1; k + 1 < line.size(); ++k) {
    const Vector3 a = (line[k] - line[k - 1]).normalized(), b = (line[k + 1] - line[k]).normalized();
    // Rounding can push the product of two unit vectors slightly past 1, and acos would then
    // return NaN, so it is clamped first. A leg along z followed by one along x gives 0, which is
    // 90 degrees.
    const float cosine = std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    sharpest = std::max(sharpest, std::acos(cosine) * 57.29578f);
  }
  return sharpest;
}

TEST(WorldRoad, TheCentreLineRunsFromTheFirstPointToTheLastInShortStepsRoundingItsCorners) {
  struct Case {
    const char* what;
    std::vector<Vector3> points;
    float cornerRadius;
    float sharpestTurn;  // degrees between two steps at most
  };
  // The allowed turn depends on the room for rounding. Legs of 100 take the full radius and stay
  // within 15 degrees a step; legs of 12 cannot hold a radius of 25, so the curve is tighter and
  // up to 40 is accepted. The repeated point and the zero radius may keep the full corner of 90.
  const std::vector<Case> cases{
      {"a straight", {{0, 0, 0}, {0, 0, 23}}, 25, 0.01f},
      {"a square corner", {{0, 0, 0}, {0, 0, 100}, {100, 0, 100}}, 25, 15},
      {"a corner on short legs", {{0, 0, 0}, {0, 0, 12}, {12, 0, 12}}, 25, 40},
      {"two corners", {{100, 0, -5}, {100, 0, -180}, {-250, 0, -180}, {-250, 0, -215}}, 25, 20},
      {"a point given twice", {{0, 0, 0}, {0, 0, 50}, {0, 0, 50}, {50, 0, 50}}, 25, 90.01f},
      {"no rounding", {{0, 0, 0}, {0, 0, 50}, {50, 0, 50}}, 0, 90.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Vector3> line = WorldRoad::CentreLine(c.points, c.cornerRadius);
    ASSERT_GE(line.size(), 2u);
    // The first point must match exactly, while the last may be off by a thousandth, since it is
    // reached through computed steps.
    EXPECT_EQ(line.front(), c.points.front());
    EXPECT_LT(Vector3::Distance(line.back(), c.points.back()), 1e-3f);
    for (size_t k = 1; k < line.size(); ++k) {
      // The point given twice makes a leg of no length, where a division by that length would give
      // values that are not finite.
      ASSERT_TRUE(std::isfinite(line[k].x) && std::isfinite(line[k].z)) << k;
      EXPECT_LE(Vector3::Distance(line[k], line[k - 1]), WorldRoad::kSpacing + 1e-3f) << k;
    }
    EXPECT_LE(SharpestTurn(line), c.sharpestTurn);
    // The rounded corner keeps near the way: within the cut of each given corner.
    for (const Vector3& p : line) {
      // The distance from p to the given way is the smallest distance to any of its legs.
      float nearest = std::numeric_limits<float>::max();
      for (size_t k = 0; k + 1 < c.points.size(); ++k) {
        const Vector3 a = c.points[k], b = c.points[k + 1];
        const float length = Vector3::Distance(a, b);
        // t is how far along the leg the closest spot lies, held between 0 and 1 so it stays on
        // the leg. For p at (5, 0, 95) and the leg from the origin to (0, 0, 100), t is 0.95 and
        // the distance is 5. A leg of no length uses its start.
        const float t = length > 0 ? std::clamp(Vector3::Dot(p - a, b - a) / (length * length), 0.0f, 1.0f) : 0;
        nearest = std::min(nearest, Vector3::Distance(p, a + (b - a) * t));
      }
      // With a corner radius of 0 this asks for points on the way itself, apart from the small
      // tolerance.
      EXPECT_LE(nearest, c.cornerRadius + 1e-3f);
    }
  }
  // No points and a single point both give an empty line, because neither has a direction to
  // follow.
  EXPECT_TRUE(WorldRoad::CentreLine({}, 25).empty());
  EXPECT_TRUE(WorldRoad::CentreLine({{1, 0, 1}}, 25).empty());
}

TEST(WorldRoad, ItsSurfaceIsTheRoadsAsphaltFacingUpItsWidthAcrossAndGoesWithItsObject) {
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::GameObject* go = Engine::GameObject::Create(world, "Road");
  auto* road = go->AddComponent<WorldRoad>();
  road->points = {{0, 0, 0}, {0, 0, 100}, {100, 0, 100}};
  road->width = 8;
  // The surface is built once the component has started, so the world has to make a step before it
  // is there.
  world.Step(0.02f);
  ASSERT_NE(road->Surface(), nullptr);
  // The surface shares its layer and texture with the race roads, so the two are treated and look
  // alike.
  EXPECT_EQ(road->Surface()->Layer(), RaceRoad::kTerrainLayer);
  EXPECT_EQ(road->Surface()->GetComponent<Engine::Renderer>()->texture, RaceRoad::kRoadTexture);
  const Engine::Mesh& mesh = *road->Surface()->GetComponent<Engine::MeshFilter>()->sharedMesh;
  const std::vector<Vector3> middle = WorldRoad::CentreLine(road->points, road->cornerRadius);
  // Each centre point gives two vertices, the left edge at 2k and the right edge at 2k + 1. The
  // checks below depend on that order.
  ASSERT_EQ(mesh.vertices.size(), 2 * middle.size());
  for (size_t k = 0; k < middle.size(); ++k) {
    SCOPED_TRACE(k);
    const Vector3 left = mesh.vertices[2 * k], right = mesh.vertices[2 * k + 1];
    EXPECT_NEAR(Vector3::Distance(left, right), 8, 1e-3f);
    // The strip lies kRise above its centre line, so the midpoint of the two edges is compared
    // with the raised point.
    EXPECT_NEAR(Vector3::Distance((left + right) * 0.5f, middle[k] + Vector3(0, WorldRoad::kRise, 0)), 0, 1e-3f);
  }
  // Each triangle faces the sky (back faces are not drawn).
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const Vector3 &a = mesh.vertices[mesh.triangles[t]], &b = mesh.vertices[mesh.triangles[t + 1]],
                  &c = mesh.vertices[mesh.triangles[t + 2]];
    // The order of the corners decides which side is the front. For corners at (0, 0, 0), (0, 0,
    // 1) and (1, 0, 0) the product points to +y, so that triangle is seen from above; swapping the
    // last two would turn it over.
    EXPECT_GT(Vector3::Cross(b - a, c - a).y, 0) << t;
  }
  // The reference turns false once its object is destroyed. It has to be taken before the road
  // goes, because the road cannot be asked for its surface afterwards.
  const Engine::Ref<Engine::GameObject> surface(road->Surface());
  Engine::Destroy(go);
  world.Step(0.02f);
  EXPECT_FALSE(surface);
}

TEST(WorldRoad, NoWayOrNoWidthGivesNoSurface) {
  Engine::World world;
  Engine::World::Scope scope{world};
  auto* single = Engine::GameObject::Create(world, "One")->AddComponent<WorldRoad>();
  single->points = {{0, 0, 0}};
  auto* narrow = Engine::GameObject::Create(world, "Narrow")->AddComponent<WorldRoad>();
  narrow->points = {{0, 0, 0}, {0, 0, 10}};
  // The points form a proper way here, so the width of 0 is the only reason for having no surface.
  narrow->width = 0;
  world.Step(0.02f);
  EXPECT_EQ(single->Surface(), nullptr);
  EXPECT_EQ(narrow->Surface(), nullptr);
}

// The shipped content as files.
json Read(const std::filesystem::path& relative) {
  // A missing or malformed file makes the parse throw, which fails the test that asked for it
  // instead of passing with empty data.
  std::ifstream in(std::filesystem::path(Engine::BuildContentDir()) / relative);
  return json::parse(in);
}
// The value must be an array of at least three numbers in the order x, y, z.
Vector3 At(const json& xyz) { return {xyz[0].get<float>(), xyz[1].get<float>(), xyz[2].get<float>()}; }

struct ShippedRoad {
  std::string name;
  std::vector<Vector3> middle;
  float halfWidth = 0;
  // The centre line is a row of points at most kSpacing apart, so a spot on the road's edge can be
  // up to half a spacing away along the road from the nearest one. Adding that half to the half
  // width keeps such spots inside, at the price of a slightly generous edge.
  bool Holds(const Vector3& p, float slack = 0) const {
    return std::any_of(middle.begin(), middle.end(),
                       [&](const Vector3& m) { return Flat(m, p) <= halfWidth + WorldRoad::kSpacing / 2 + slack; });
  }
};

void CollectRoads(const json& object, std::vector<ShippedRoad>& out) {
  // Objects may lack components or children; the empty array as default makes such an object
  // contribute nothing instead of failing.
  for (const json& c : object.value("components", json::array()))
    if (c.value("type", "") == "WorldRoad") {
      std::vector<Vector3> points;
      for (const json& p : c["points"]) points.push_back(At(p));
      // The centre line comes from the same function the component uses, so the test measures the
      // rounded road and not the raw points. A file may leave out the radius and width, which then
      // count as 25 and 10.
      out.push_back({object.value("name", ""), WorldRoad::CentreLine(points, c.value("cornerRadius", 25.0f)),
                     c.value("width", 10.0f) / 2});
    }
  for (const json& child : object.value("children", json::array())) CollectRoads(child, out);
}

// From the start property's door, along the shipped roads, to the start of every race: a road
// holds the start, each race's location lies on a road joined to it (one road's end on another),
// and the car the race puts at its location stands on it.
TEST(WorldRoad, TheShippedRoadsJoinTheStartPropertyToEveryRaceStart) {
  std::vector<ShippedRoad> roads;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(Engine::BuildContentDir()) / "world/terrain")) {
    const json scene = Read(entry.path());
    for (const json& object : scene["objects"]) CollectRoads(object, roads);
  }
  // Without any road the search below would have nothing to start from, so the test stops with a
  // clear message.
  ASSERT_FALSE(roads.empty()) << "the open world has no roads";

  const json locations = Read("templates/managers/LocationsManager.json");
  std::string start;
  // The key is looked for at any depth, so the test does not depend on where the template keeps
  // it. A std::function is used because the lambda calls itself.
  const std::function<void(const json&)> find = [&](const json& node) {
    if (node.is_object()) {
      if (node.contains("startProperty")) start = node["startProperty"].get<std::string>();
      for (const auto& [key, value] : node.items()) find(value);
    } else if (node.is_array()) {
      for (const json& value : node) find(value);
    }
  };
  find(locations);
  ASSERT_FALSE(start.empty());
  // The value found is the name of the property's file, without its extension.
  const json property = Read("game/locations/properties/" + start + ".json");
  const Vector3 door = At(property["eventTriggerLocation"]);

  // Roads joined to the one at the start property, one end lying on another road.
  std::vector<bool> reached(roads.size(), false);
  // The search starts from each road that passes the door; there may be more than one.
  for (size_t r = 0; r < roads.size(); ++r) reached[r] = roads[r].Holds(door);
  ASSERT_TRUE(std::find(reached.begin(), reached.end(), true) != reached.end())
      << "no road at the start property " << start;
  // Each pass adds roads that touch one already reached, until a pass adds none. If A is at the
  // door, B ends on A and C ends on B, then C is reached through B. A reached road is never
  // dropped, so the loop ends.
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t r = 0; r < roads.size(); ++r)
      for (size_t s = 0; s < roads.size(); ++s)
        if (reached[s] && !reached[r] &&
            (roads[s].Holds(roads[r].middle.front()) || roads[s].Holds(roads[r].middle.back()) ||
             roads[r].Holds(roads[s].middle.front()) || roads[r].Holds(roads[s].middle.back())))
          reached[r] = grew = true;
  }
  size_t races = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(Engine::BuildContentDir()) / "game/locations/races")) {
    const json race = Read(entry.path());
    SCOPED_TRACE(entry.path().filename().string());
    ++races;
    const Vector3 location = At(race["eventTriggerLocation"]);
    // The trigger location and the car's spawn are separate points in the record. Both have to lie
    // on the same reached road, the car with 2 units of slack.
    const Vector3 car = At(race["eventVehicleSpawn"]["position"]);
    bool joined = false;
    for (size_t r = 0; r < roads.size(); ++r)
      if (reached[r] && roads[r].Holds(location) && roads[r].Holds(car, 2)) joined = true;
    EXPECT_TRUE(joined) << "no road from " << start << " leads to the race's location";
  }
  // An empty race folder would run no checks at all, so at least one race is required.
  EXPECT_GT(races, 0u);
}

// Every point of the named child's children (a line of the race template), in world positions.
std::vector<Vector3> LinePoints(const json& race, const std::string& line) {
  // The result is empty if no child has that name, so callers check it before using the first
  // point.
  std::vector<Vector3> out;
  for (const json& child : race["children"])
    if (child.value("name", "") == line)
      for (const json& point : child["children"]) out.push_back(At(point["position"]));
  return out;
}

// Each shipped race's template, loaded at the world's origin, stands its oval away from the start
// property and from every other race, and holds props (tyre walls, barriers, cones, lamps, trees,
// a grandstand) of which none is solid and none stands within the road's width of the race line.
TEST(WorldRoad, TheShippedRacesStandApartWithTheirPropsOffTheRoad) {
  struct Box {
    float x0, z0, x1, z1;
    // The comparison is strict, so boxes that merely touch are apart: one ending at x 40 does not
    // overlap one starting at x 40.
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && z0 < o.z1 && o.z0 < z1; }
  };
  std::vector<std::pair<std::string, Box>> boxes;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(Engine::BuildContentDir()) / "templates/events")) {
    const json race = Read(entry.path());
    const json& components = race["components"];
    // The folder also may hold templates of other kinds of event; those without a RaceEvent
    // component are left out.
    if (std::none_of(components.begin(), components.end(),
                     [](const json& c) { return c.value("type", "") == "RaceEvent"; }))
      continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    const std::vector<Vector3> line = LinePoints(race, "RacingLine"), left = LinePoints(race, "trackLimitLeft"),
                               right = LinePoints(race, "trackLimitRight");
    ASSERT_FALSE(line.empty());
    // The two lines have to match in number because the limits are given point by point along the
    // race line.
    ASSERT_EQ(left.size(), line.size());
    // The width is measured at the first pair of limit points and taken for the whole oval.
    const float roadWidth = Flat(left.front(), right.front());
    // The box starts inside out, so the first point given to grow becomes all four of its sides.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    const auto grow = [&](const Vector3& p) {
      box = {std::min(box.x0, p.x), std::min(box.z0, p.z), std::max(box.x1, p.x), std::max(box.z1, p.z)};
    };
    for (const auto* points : {&left, &right})
      for (const Vector3& p : *points) grow(p);

    std::vector<std::string> kinds;
    for (const json& child : race["children"]) {
      if (child.value("name", "") != "Props") continue;
      for (const json& prop : child["children"]) {
        const std::string propName = prop.value("name", "");
        SCOPED_TRACE(propName);
        // Cutting at the first digit turns a name such as Cone12 into its kind, Cone. A name
        // without digits is kept whole.
        kinds.push_back(propName.substr(0, propName.find_first_of("0123456789")));
        const Vector3 at = At(prop["position"]);
        // Props count towards the race's box as well, so a tree outside the track limits cannot
        // stand in the next race.
        grow(at);
        float nearest = std::numeric_limits<float>::max();
        for (const Vector3& p : line) nearest = std::min(nearest, Flat(p, at));
        // The distance is taken to the points of the race line. Asking for the full width, not
        // half of it, leaves a margin beyond the road's edge.
        EXPECT_GE(nearest, roadWidth) << "a prop within the road's width of the race line";
        // A collider may sit on any part of a prop, so the check goes down through its children.
        // It matches any component type with Collider in its name.
        const std::function<void(const json&)> noCollider = [&](const json& node) {
          for (const json& c : node.value("components", json::array()))
            EXPECT_EQ(c.value("type", "").find("Collider"), std::string::npos) << "a solid prop";
          for (const json& kid : node.value("children", json::array())) noCollider(kid);
        };
        noCollider(prop);
      }
    }
    // Each kind has to occur at least once, which also catches a race without any Props child,
    // where the checks above would not run.
    for (const char* kind : {"TyreWall", "Barrier", "Cone", "Grandstand", "Lamp", "Tree"})
      EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << "no " << kind;

    // The start property's garage stands at the origin, with room about it.
    EXPECT_FALSE(box.Overlaps(Box{-40, -40, 40, 40})) << "the race overlaps the garage at the origin";
    // The box is compared with those of the earlier races and stored afterwards, so each pair is
    // checked once and no race is compared with itself.
    for (const auto& [other, otherBox] : boxes) EXPECT_FALSE(box.Overlaps(otherBox)) << "overlaps " << other;
    boxes.emplace_back(name, box);
  }
  // With fewer than two races the comparison between them would never have run.
  EXPECT_GE(boxes.size(), 2u);
}

}  // namespace
}  // namespace GameAssets::Scripts::Racing::world_road_test
