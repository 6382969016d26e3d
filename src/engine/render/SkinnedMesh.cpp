/*
 * Poses a mesh by blending each rest vertex through its bones' matrices.
 */
#include "engine/render/SkinnedMesh.h"

namespace Engine {

void SkinnedMesh::Pose(const std::vector<Matrix4x4>& skinning, Mesh& out) const {
  const size_t count = rest.vertices.size();
  // Copied only when the counts differ, so repeated poses reuse the buffers.
  if (out.vertices.size() != count || out.triangles.size() != rest.triangles.size()) out = rest;
  out.normals.resize(count, Vector3::up);
  for (size_t i = 0; i < count; ++i) {
    const Vector3& p = rest.vertices[i];
    const Vector3 n = i < rest.normals.size() ? rest.normals[i] : Vector3::up;
    // Vertices without weights stay at rest.
    if (i >= weights.size()) {
      out.vertices[i] = p;
      out.normals[i] = n;
      continue;
    }
    const BoneWeights& w = weights[i];
    Vector3 position = Vector3::zero, normal = Vector3::zero;
    for (size_t k = 0; k < w.bones.size(); ++k) {
      const float share = w.weights[k];
      if (share <= 0) continue;
      // The share must still be added: dropping it would pull the vertex towards the origin.
      if (w.bones[k] >= skinning.size()) {
        position += p * share;
        normal += n * share;
        continue;
      }
      const Matrix4x4& m = skinning[w.bones[k]];
      position += m.MultiplyPoint3x4(p) * share;
      normal += m.MultiplyVector(n) * share;
    }
    out.vertices[i] = position;
    // Opposed normals can cancel out, leaving no direction to normalize, so the rest normal is
    // used.
    out.normals[i] = normal.sqrMagnitude() > 1e-12f ? normal.normalized() : n;
  }
}

}  // namespace Engine
