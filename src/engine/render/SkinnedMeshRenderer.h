#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Engine {

// A mesh deformed by a skeleton: the bones it follows and the root of that skeleton. Giving a
// mesh another mesh's bones makes it move with that skeleton.
class SkinnedMeshRenderer : public Renderer {
 public:
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;
  // Keep the skinned bounds updated while off screen (a windowed front end reads it).
  bool updateWhenOffscreen = false;

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("bones", bones);
    v("rootBone", rootBone);
    v("updateWhenOffscreen", updateWhenOffscreen);
  }
};

}  // namespace Engine
