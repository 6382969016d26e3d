#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

// How a navigation mesh is baked: the agent it is made for and the voxel grid it is cut from.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;   // highest step walked up
  float agentSlope = 45.0f;  // steepest walkable slope, degrees
  float cellSize = 0.1f;     // horizontal voxel size; about a third of the radius or less
  float cellHeight = 0.1f;
  int32_t minRegionArea = 8;                  // smaller islands (in cells, squared side) are dropped
  int32_t layerMask = LayerMasks::AllLayers;  // colliders on these layers shape the mesh
};

struct NavMeshHit {
  Vector3 position;
  Vector3 normal = Vector3::up;
  float distance = Mathf::Infinity;
  int32_t mask = 0;
  bool hit = false;
};

enum class NavMeshPathStatus : uint8_t { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A path as a list of corners from the start to the end, straight lines in between.
struct NavMeshPath {
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
  void Clear() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
  }
};

// The navigation mesh of one world, on Recast (baking) and Detour (queries). One mesh, baked in
// one piece from the scene's colliders.
class NavMeshWorld : public WorldService {
 public:
  static constexpr int32_t AllAreas = -1;

  explicit NavMeshWorld(World& world);
  ~NavMeshWorld() override;

  // Bakes from the enabled solid colliders on the settings' layers (triggers, character
  // controllers and colliders on moving bodies are left out). False when nothing walkable came of it.
  bool Bake(const NavMeshBuildSettings& settings = {});
  // Bakes from world-space triangles (front faces wound clockwise seen from above).
  bool BakeTriangles(const std::vector<Vector3>& vertices, const std::vector<int32_t>& indices,
                     const NavMeshBuildSettings& settings = {});
  void Clear();
  bool IsBaked() const { return query_ != nullptr; }
  const NavMeshBuildSettings& Settings() const { return settings_; }
  int32_t PolygonCount() const { return polygons_; }

  // The nearest point of the mesh within maxDistance of `source`.
  bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int32_t areaMask = AllAreas) const;
  // A path over the mesh; partial (ending as near as it gets) when the target is cut off.
  bool CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path,
                     int32_t areaMask = AllAreas) const;

 private:
  struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const;
  };
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const;
  };

  World& world_;
  NavMeshBuildSettings settings_;
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  int32_t polygons_ = 0;
};

// The current world's navigation mesh.
class NavMesh {
 public:
  static constexpr int32_t AllAreas = NavMeshWorld::AllAreas;
  static NavMeshWorld& Current();
  static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int32_t areaMask = AllAreas);
  static bool CalculatePath(const Vector3& source, const Vector3& target, int32_t areaMask, NavMeshPath& path);
};

}  // namespace Engine
