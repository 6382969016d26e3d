/*
 * Computes the matrices that SkinnedMesh::Pose takes, looking up the bones first when needed.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/SkinnedMesh.h"

namespace Engine {

void SkinnedMeshRenderer::BoneMatrices(const SkinnedMesh& skin, std::vector<Matrix4x4>& out) {
  // Until a first call sets boundTo_, a preset list of the right length is kept; later, another
  // mesh forces a new lookup.
  if (bones.size() != skin.bones.size() || (boundTo_ && boundTo_ != &skin)) {
    bones.clear();
    for (const std::string& path : skin.bones) bones.emplace_back(GetTransform().Find(path));
  }
  boundTo_ = &skin;
  const Transform& self = GetTransform();
  const Matrix4x4 toSelf = Matrix4x4::TRS(self.Position(), self.Rotation(), self.LossyScale()).inverse();
  out.resize(skin.bones.size());
  for (size_t i = 0; i < skin.bones.size(); ++i) {
    const Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
    // Applied right to left: mesh to bone space, to world, to this object's space.
    out[i] = bone ? toSelf * Matrix4x4::TRS(bone->Position(), bone->Rotation(), bone->LossyScale()) * skin.bindposes[i]
                  : Matrix4x4::identity;
  }
}

}  // namespace Engine
