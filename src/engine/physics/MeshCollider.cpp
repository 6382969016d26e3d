/*
 * Turns a shared triangle mesh into a Bullet shape: a convex hull with the scale baked into its
 * points, or a scaled view over an unscaled triangle tree. Setting the mesh or the convex flag
 * calls ShapeChanged, and CreateShape does the building. The tree and its index view belong to the
 * collider, and the shape handed out for a concave mesh only refers to them.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"

namespace Engine {

using detail::ToBt;

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
  // All checks come before the assignment, so a rejected mesh leaves the current one in place.
  if (mesh && mesh->triangles.size() % 3 != 0)
    throw std::invalid_argument("CollisionMesh: triangle list not a multiple of 3");
  if (mesh)
    for (int32_t i : mesh->triangles)
      if (i < 0 || static_cast<size_t>(i) >= mesh->vertices.size())
        throw std::invalid_argument("CollisionMesh: triangle index out of range");
  mesh_ = std::move(mesh);
  // The old tree may still back the shape in the world: it is replaced when the shape is rebuilt.
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale, bool onDynamicBody,
                                                            btTransform& local) const {
  local.setIdentity();
  // The tree refers to the mesh interface, so it goes first. A concave shape from an earlier call
  // must not be used past this point.
  tree_.reset();
  meshInterface_.reset();
  if (!mesh_ || mesh_->triangles.empty()) return std::make_unique<btEmptyShape>();
  const btVector3 s(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
  if (convex_ || onDynamicBody) {
    if (!convex_) Log::Warning("MeshCollider on '" + Name() + "': a moving body uses the mesh's convex hull");
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update, which is then done once for all points.
    for (const Vector3& v : mesh_->vertices) hull->addPoint(ToBt(v) * s, false);
    hull->recalcLocalAabb();
    return hull;
  }
  // Bullet reads the vertices and indices in place; the collider keeps the mesh alive.
  auto* vertices = const_cast<btScalar*>(reinterpret_cast<const btScalar*>(mesh_->vertices.data()));
  auto* indices = const_cast<int*>(reinterpret_cast<const int*>(mesh_->triangles.data()));
  static_assert(sizeof(Vector3) == 3 * sizeof(btScalar) && sizeof(int32_t) == sizeof(int));
  // Strides are in bytes: with 4-byte ints, a triangle's three indices take 12.
  meshInterface_ = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(mesh_->triangles.size() / 3), indices, static_cast<int>(3 * sizeof(int)),
      static_cast<int>(mesh_->vertices.size()), vertices, static_cast<int>(sizeof(Vector3)));
  tree_ = std::make_unique<btBvhTriangleMeshShape>(meshInterface_.get(), true);
  return std::make_unique<btScaledBvhTriangleMeshShape>(tree_.get(), s);
}

void MeshCollider::AppendTriangles(std::vector<Vector3>& vertices, std::vector<int32_t>& indices) const {
  if (!mesh_) return;
  const Transform& t = GetTransform();
  // Taken before appending: with 8 vertices already present, mesh index 2 becomes 10.
  const auto base = static_cast<int32_t>(vertices.size());
  for (const Vector3& v : mesh_->vertices) vertices.push_back(t.TransformPoint(v));
  for (int32_t i : mesh_->triangles) indices.push_back(base + i);
}

}  // namespace Engine
