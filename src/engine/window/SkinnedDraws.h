#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/math/Matrix4x4.h"
#include "engine/render/MeshFilter.h"
#include "engine/window/GpuMesh.h"

namespace Engine {

class SkinnedMeshRenderer;
struct SkinnedMesh;

// The skinned renderers' meshes as their bones pose them, skinned on the CPU each frame into a
// dynamic vertex buffer of each renderer's own (a few hundred vertices a figure: cheaper than a
// shader path of its own for the few dozen figures a scene holds).
class SkinnedDraws {
 public:
  // The renderer's skin posed by its bones now, uploaded, in the renderer's object's space.
  const GpuMesh& Pose(SkinnedMeshRenderer& renderer, const std::shared_ptr<const SkinnedMesh>& skin);
  // Forgets the renderers not posed since the last call (gone or hidden).
  void EndFrame();
  size_t Count() const { return posed_.size(); }

 private:
  struct Posed {
    std::shared_ptr<const SkinnedMesh> skin;
    Mesh mesh;
    std::unique_ptr<GpuMesh> gpu;
    uint64_t frame = 0;
  };
  std::map<const SkinnedMeshRenderer*, Posed> posed_;
  std::vector<Matrix4x4> matrices_;
  uint64_t frame_ = 1;
};

}  // namespace Engine
