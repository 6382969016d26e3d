#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Bounds.h"
#include "engine/render/Material.h"

namespace Engine {

// Something drawn for its object: its own material instances (changing one changes only this
// renderer) and, for sprites, the order among renderers of one sorting layer (higher on top).
// `localBounds` is the drawn shape's box in the object's own frame (a mesh's bounds); headless it
// is what the content or the game set. `forceRenderingOff` skips drawing while the object and
// its other components go on as before.
class Renderer : public Behaviour {
 public:
  std::vector<Material> materials;
  int32_t sortingOrder = 0;
  Bounds localBounds;
  bool forceRenderingOff = false;
  // A static renderer's object does not move: a windowed front end merges static renderers of
  // one material into one mesh, rebuilt when one of them is added, removed or changed.
  bool isStatic = false;
  // The look content gives a renderer without material instances: a colour and a texture (a PNG
  // under the content folder by path; empty for plain).
  Color color{1, 1, 1, 1};
  std::string texture;

  // The world-space axis-aligned box around `localBounds` as the object's transform places it.
  Bounds GetBounds() const;
  // What the renderer draws with: its first material instance, else the content's colour and
  // texture.
  Material DrawnMaterial() const;

  template <class V>
  void Fields(V& v) {
    v("sortingOrder", sortingOrder);
    v("boundsCenter", localBounds.center);
    v("boundsExtents", localBounds.extents);
    v("forceRenderingOff", forceRenderingOff);
    v("isStatic", isStatic);
    v("color", color);
    v("texture", texture);
  }
};

}  // namespace Engine
