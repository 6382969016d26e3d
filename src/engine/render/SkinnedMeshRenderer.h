#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/render/Renderer.h"

namespace Engine {

struct SkinnedMesh;

// A mesh deformed by a skeleton: the bones it follows and the root of that skeleton. Giving a
// mesh another mesh's bones makes it move with that skeleton. `mesh` names a skinned mesh file
// under the content folder (SkinnedMeshFile); its bones are found by the paths the file gives,
// below this renderer's object, unless `bones` already lists one per bone of the file.
class SkinnedMeshRenderer : public Renderer {
 public:
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;
  // Keep the skinned bounds updated while off screen (a windowed front end reads it).
  bool updateWhenOffscreen = false;
  std::string mesh;

  // Each bone's skinning matrix for `skin`: the bone's matrix now, in this object's space, times
  // its bind pose's inverse (the identity while the skeleton stands as the mesh was bound). A
  // bone the object does not have keeps its vertices at rest.
  void BoneMatrices(const SkinnedMesh& skin, std::vector<Matrix4x4>& out);

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("bones", bones);
    v("rootBone", rootBone);
    v("updateWhenOffscreen", updateWhenOffscreen);
    v("mesh", mesh);
  }

 private:
  // The mesh the bones were looked up for (its paths may differ from another's).
  const SkinnedMesh* boundTo_ = nullptr;
};

}  // namespace Engine
