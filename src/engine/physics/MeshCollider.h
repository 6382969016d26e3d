#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleIndexVertexArray;
class btBvhTriangleMeshShape;

namespace Engine {

// Triangles for collision: three indices per triangle into `vertices`, front faces wound
// clockwise seen from outside.
struct CollisionMesh {
  std::vector<Vector3> vertices;
  std::vector<int32_t> triangles;
};

// A triangle mesh. Concave meshes suit static and kinematic colliders; on a moving body, or when
// `convex` is set, the mesh's convex hull is used instead.
class MeshCollider : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;
  const std::shared_ptr<const CollisionMesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
  bool Convex() const { return convex_; }
  void SetConvex(bool convex);
  void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int32_t>& indices) const override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool onDynamicBody,
                                                btTransform& local) const override;

 private:
  std::shared_ptr<const CollisionMesh> mesh_;
  bool convex_ = false;
  // The unscaled tree is built once per mesh and shared by every scale of it.
  mutable std::unique_ptr<btTriangleIndexVertexArray> meshInterface_;
  mutable std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

}  // namespace Engine
