#include "engine/window/SkinnedDraws.h"

#include "engine/render/SkinnedMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {

const GpuMesh& SkinnedDraws::Pose(SkinnedMeshRenderer& renderer, const std::shared_ptr<const SkinnedMesh>& skin) {
  Posed& entry = posed_[&renderer];
  if (entry.skin != skin) entry.mesh = Mesh();
  renderer.BoneMatrices(*skin, matrices_);
  skin->Pose(matrices_, entry.mesh);
  // A new renderer at a freed one's address, or a renderer given another mesh, starts afresh.
  if (!entry.gpu || entry.skin != skin) {
    entry.gpu = std::make_unique<GpuMesh>(entry.mesh, true);
    entry.skin = skin;
  } else {
    entry.gpu->Update(entry.mesh);
  }
  entry.frame = frame_;
  return *entry.gpu;
}

void SkinnedDraws::EndFrame() {
  for (auto it = posed_.begin(); it != posed_.end();) it = it->second.frame == frame_ ? ++it : posed_.erase(it);
  ++frame_;
}

}  // namespace Engine
