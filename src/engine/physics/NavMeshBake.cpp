// Baking of NavMeshWorld: colliders to triangles, triangles to a Recast poly mesh, that to a
// single-tile Detour mesh.

#include <cmath>
#include <cstring>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

// Shared by the error paths in this file that say more than a plain false: a bake area over the
// size limit and a failed build of the Detour data.
Logger logger{"NavMesh"};

// Frees what Recast allocates, whichever way the bake ends.
struct RecastScratch {
  // Each pointer stays null until its stage of the bake allocates it, and the stages fill them in
  // this order.
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* polys = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  ~RecastScratch() {
    // The Recast free functions accept null, so a bake that stops halfway releases just the stages
    // it reached.
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

}  // namespace

// Detour allocates through its own allocator, so a mesh has to go back through dtFreeNavMesh and
// not through delete.
void NavMeshWorld::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMeshWorld::QueryDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMeshWorld::NavMeshWorld(World& world) : world_(world) {}
NavMeshWorld::~NavMeshWorld() = default;

void NavMeshWorld::Clear() {
  // The query keeps a raw pointer to the mesh, so it goes first.
  query_.reset();
  mesh_.reset();
  polygons_ = 0;
}

// Collects the geometry that stays put: triggers, character controllers and colliders on
// non-kinematic bodies are left out, as is everything outside the layer mask. Kinematic bodies are
// baked in where they stand now. If nothing qualifies, BakeTriangles still drops the old mesh and
// returns false.
bool NavMeshWorld::Bake(const NavMeshBuildSettings& settings) {
  PhysicsWorld& physics = world_.Service<PhysicsWorld>();
  physics.SyncTransforms();
  std::vector<Vector3> vertices;
  std::vector<int32_t> indices;
  for (const Collider* c : physics.Colliders()) {
    if (c->IsTrigger() || dynamic_cast<const CharacterController*>(c)) continue;
    if (const Rigidbody* body = c->AttachedRigidbody(); body && !body->IsKinematic()) continue;
    if (!LayerMasks::Contains(settings.layerMask, c->GetGameObject().Layer())) continue;
    // The colliders share one vertex list and one index list, so each one's indices have to count
    // from the start of the whole list.
    c->AppendTriangles(vertices, indices);
  }
  return BakeTriangles(vertices, indices, settings);
}

bool NavMeshWorld::BakeTriangles(const std::vector<Vector3>& vertices, const std::vector<int32_t>& indices,
                                 const NavMeshBuildSettings& settings) {
  // The old mesh goes before the input is checked, so a false return or a throw leaves no mesh,
  // never a stale one.
  Clear();
  settings_ = settings;
  if (vertices.empty() || indices.size() < 3 || indices.size() % 3 != 0) return false;
  for (int32_t i : indices)
    if (i < 0 || static_cast<size_t>(i) >= vertices.size())
      throw std::invalid_argument("NavMesh: triangle index out of range");
  // Recast reads packed x, y, z floats, so Vector3 must stay exactly three floats with x first.
  const float* verts = &vertices[0].x;
  const int nverts = static_cast<int>(vertices.size());
  const int ntris = static_cast<int>(indices.size() / 3);
  const int* tris = indices.data();

  rcConfig cfg{};
  cfg.cs = settings.cellSize;
  cfg.ch = settings.cellHeight;
  cfg.walkableSlopeAngle = settings.agentSlope;
  // Recast wants these in cells, rounded to the cautious side: height and radius up, climb down.
  // With cells of 0.3 both ways, height 2.0 gives 7, climb 0.4 gives 1 and radius 0.5 gives 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
  // The limit is 12 world units turned into cells: at a cell size of 0.25 it is 48.
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // The setting is the side of a square in cells, while Recast wants an area: 8 becomes 64.
  cfg.minRegionArea = settings.minRegionArea * settings.minRegionArea;
  cfg.mergeRegionArea = 20 * 20;
  // Detour takes at most DT_VERTS_PER_POLYGON (6) vertices per polygon, so this can't be raised
  // alone.
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // The product is taken in 64 bits because two int sizes could overflow. A grid of 8192 by 8192
  // cells just passes.
  if (static_cast<int64_t>(cfg.width) * cfg.height > 64ll * 1024 * 1024) {
    logger.Error("bake area too large for one tile at this cell size");
    return false;
  }

  rcContext ctx(false);
  RecastScratch s;
  s.solid = rcAllocHeightfield();
  if (!rcCreateHeightfield(&ctx, *s.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
  // Zero is Recast's null area. Triangles steeper than the slope limit keep it, so they are still
  // rasterized and block the way, but can't be walked on.
  std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris, ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts, nverts, tris, areas.data(), ntris, *s.solid, cfg.walkableClimb)) return false;
  // This filter can make low obstacles such as kerbs walkable again, so it runs before the two
  // that take spans away. All three must come before the compact heightfield, which keeps walkable
  // spans only.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *s.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *s.solid);
  s.compact = rcAllocCompactHeightfield();
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid, *s.compact)) return false;
  // Pulls the walkable area in from walls and edges by the agent's radius, so a path may treat the
  // agent as a point. Regions are built from what is left.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.compact)) return false;
  // rcBuildRegions reads this distance field, so it has to be built first.
  if (!rcBuildDistanceField(&ctx, *s.compact)) return false;
  if (!rcBuildRegions(&ctx, *s.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
  s.contours = rcAllocContourSet();
  if (!rcBuildContours(&ctx, *s.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.contours)) return false;
  s.polys = rcAllocPolyMesh();
  if (!rcBuildPolyMesh(&ctx, *s.contours, cfg.maxVertsPerPoly, *s.polys)) return false;
  s.detail = rcAllocPolyMeshDetail();
  if (!rcBuildPolyMeshDetail(&ctx, *s.polys, *s.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *s.detail))
    return false;
  // Having nothing to walk on is an ordinary false; stopping here keeps it from being logged as a
  // Detour failure below.
  if (s.polys->npolys == 0) return false;
  // Detour's standard filter rejects a polygon with no flag set, so walkable ones need at least
  // one bit.
  for (int i = 0; i < s.polys->npolys; ++i) s.polys->flags[i] = s.polys->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

  dtNavMeshCreateParams params;
  // The zeros also stand for no off-mesh connections and tile position 0, 0.
  std::memset(&params, 0, sizeof(params));
  params.verts = s.polys->verts;
  params.vertCount = s.polys->nverts;
  params.polys = s.polys->polys;
  params.polyAreas = s.polys->areas;
  params.polyFlags = s.polys->flags;
  params.polyCount = s.polys->npolys;
  params.nvp = s.polys->nvp;
  params.detailMeshes = s.detail->meshes;
  params.detailVerts = s.detail->verts;
  params.detailVertsCount = s.detail->nverts;
  params.detailTris = s.detail->tris;
  params.detailTriCount = s.detail->ntris;
  // Detour takes these three in world units, so they come from the settings and not from the cell
  // counts in cfg.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  rcVcopy(params.bmin, s.polys->bmin);
  rcVcopy(params.bmax, s.polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    logger.Error("could not make the mesh data (too many vertices for one tile?)");
    return false;
  }
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA the mesh owns the buffer once init succeeds; after a failure it is
  // still ours to free.
  if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return false;
  }
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  // The query may use up to 4096 search nodes. If init fails, the locals are destroyed in reverse
  // order, query before mesh.
  if (dtStatusFailed(query->init(mesh.get(), 4096))) return false;
  // The members are set only after every step has succeeded, so mesh_ and query_ are either both
  // usable or both empty.
  mesh_ = std::move(mesh);
  query_ = std::move(query);
  polygons_ = s.polys->npolys;
  return true;
}

}  // namespace Engine
