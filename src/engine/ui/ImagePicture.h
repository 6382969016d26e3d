#pragma once

#include <string>

#include "engine/ui/Image.h"

namespace Engine {

// Shows the named picture, or none at all when no name is given: an image without a sprite draws
// a plain rectangle of its colour, which reads as a blank square where a picture belongs. The
// image keeps its place and size either way, so the rest of its view stays where it was.
inline void ShowPicture(Image& image, const std::string& sprite) {
  image.sprite = sprite;
  image.SetEnabled(!sprite.empty());
}

}  // namespace Engine
