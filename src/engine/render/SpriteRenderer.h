#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace Engine {

// Draws one sprite (a picture under the content folder, by key) for its object, mirrored on
// either axis when flipped. Headless it is the key and the flips.
class SpriteRenderer : public Renderer {
 public:
  std::string sprite;
  bool flipX = false;
  bool flipY = false;

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("sprite", sprite);
    v("flipX", flipX);
    v("flipY", flipY);
  }
};

}  // namespace Engine
