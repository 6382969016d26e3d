#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/Matrix4x4.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

// The bones that move one vertex of a skinned mesh: up to four, each with its share of the
// move (the shares of a vertex add up to one; unused slots have weight zero).
struct BoneWeights {
  std::array<uint16_t, 4> bones{};
  std::array<float, 4> weights{};
};

// A mesh that follows a skeleton: its shape at the bind pose, each vertex's bones and weights,
// and for each bone its path below the object that draws the mesh and the inverse of the bone's
// matrix at the bind pose (in the mesh's space).
struct SkinnedMesh {
  Mesh rest;
  std::vector<BoneWeights> weights;  // one per vertex of `rest`
  std::vector<std::string> bones;
  std::vector<Matrix4x4> bindposes;  // one per bone

  // Writes the mesh as `skinning` poses it into `out`: each vertex moved by the weighted blend of
  // its bones' matrices (bone i's matrix in the mesh's space times `bindposes[i]`, so the bind
  // pose gives identities and the rest mesh), its normal turned the same way. `out` takes the
  // rest mesh's colours, texture coordinates and triangles when it does not have them yet. A
  // bone index past `skinning` counts as the identity.
  void Pose(const std::vector<Matrix4x4>& skinning, Mesh& out) const;
};

}  // namespace Engine
