#pragma once

#include <memory>

#include "engine/render/MeshFilter.h"

namespace Engine {

class SpriteRenderer;

// The flat shape a sprite is drawn on: a quad one unit square in its object's x-y plane, centred
// on the origin and facing -z (towards a camera looking along +z), the picture upright on it and
// mirrored across the quad for each flip. Its object's scale sizes it.
class SpriteQuad {
 public:
  static std::shared_ptr<const Mesh> Of(bool flipX, bool flipY);
  // The quad of the renderer's flips; null when it names no sprite.
  static std::shared_ptr<const Mesh> Of(const SpriteRenderer& sprite);
};

}  // namespace Engine
