/*
 * Answers nearest-point and path queries on a baked mesh through Detour. Both queries reset their
 * output first and return false while there is no query object, so a failed call never leaves an
 * older result behind. The static NavMesh functions forward to the current world's service.
 */
#include "engine/physics/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace Engine {

namespace {

constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 512;

dtQueryFilter FilterFor(int32_t areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(0xffff);
  filter.setExcludeFlags(0);
  (void)areaMask;  // one walkable area: every mask that includes it sees the whole mesh
  return filter;
}

}  // namespace

bool NavMeshWorld::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int32_t areaMask) const {
  hit = NavMeshHit{};
  // Written as a negated comparison so that NaN is refused too. Bit 0 is the one area there is.
  if (!query_ || !(maxDistance >= 0) || (areaMask & 1) == 0) return false;
  const dtQueryFilter filter = FilterFor(areaMask);
  // Keeps the search box finite when the caller passes infinity; the distance test below still
  // uses the caller's limit.
  const float extent = std::min(maxDistance, 1e4f);
  const float half[3] = {extent, extent, extent};
  dtPolyRef ref = 0;
  Vector3 nearest;
  // Detour reports success with a zero ref when the box holds no polygon, so both are tested.
  if (dtStatusFailed(query_->findNearestPoly(&source.x, half, &filter, &ref, &nearest.x)) || ref == 0) return false;
  const float d = Vector3::Distance(source, nearest);
  // The search volume is a box, whose corners lie beyond the limit: with a limit of 1, a point at
  // (0.9, 0.9, 0) is about 1.27 away.
  if (d > maxDistance) return false;
  hit.position = nearest;
  hit.distance = d;
  hit.mask = 1;
  hit.hit = true;
  return true;
}

bool NavMeshWorld::CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path,
                                 int32_t areaMask) const {
  path.Clear();
  if (!query_) return false;
  const dtQueryFilter filter = FilterFor(areaMask);
  // Half extents for snapping both ends to the mesh; radius 0.5 and height 2 give 3, 4 and 3.
  const float half[3] = {settings_.agentRadius * 4 + 1, settings_.agentHeight * 2, settings_.agentRadius * 4 + 1};
  dtPolyRef startRef = 0, endRef = 0;
  Vector3 start, end;
  if (dtStatusFailed(query_->findNearestPoly(&source.x, half, &filter, &startRef, &start.x)) || !startRef) return false;
  if (dtStatusFailed(query_->findNearestPoly(&target.x, half, &filter, &endRef, &end.x)) || !endRef) return false;
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  if (dtStatusFailed(query_->findPath(startRef, endRef, &start.x, &end.x, &filter, polys, &count, kMaxPathPolys)) ||
      count == 0)
    return false;
  // Detour also succeeds with a route that stops short, so only the last polygon tells whether the
  // target's was reached.
  const bool complete = polys[count - 1] == endRef;
  // The end must lie on the last polygon of the corridor before corners are drawn through it.
  if (!complete) query_->closestPointOnPoly(polys[count - 1], &end.x, &end.x, nullptr);
  float corners[kMaxCorners * 3];
  int cornerCount = 0;
  if (dtStatusFailed(query_->findStraightPath(&start.x, &end.x, polys, count, corners, nullptr, nullptr, &cornerCount,
                                              kMaxCorners)))
    return false;
  for (int i = 0; i < cornerCount; ++i)
    path.corners.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
  path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  return !path.corners.empty();
}

NavMeshWorld& NavMesh::Current() { return World::Current().Service<NavMeshWorld>(); }

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int32_t areaMask) {
  return Current().SamplePosition(source, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int32_t areaMask, NavMeshPath& path) {
  return Current().CalculatePath(source, target, path, areaMask);
}

}  // namespace Engine
