#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/math/VectorInt.h"
#include "engine/window/ContentFiles.h"

namespace Engine {

class Texture2D;

// Pictures uploaded for drawing: image files under the content folder by name (PNG, JPEG, TGA,
// BMP through stb), and in-memory textures, uploaded again when their version changes. A file
// that is missing or does not decode is reported once and draws as plain white.
class TextureCache {
 public:
  explicit TextureCache(ContentFiles files) : files_(std::move(files)) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The GL texture of a named picture; 0 for none (an empty name).
  uint32_t Named(const std::string& name);
  // The named picture's size in pixels (loading it when it is not yet); 1 x 1 for a picture that
  // cannot be drawn, 0 x 0 for an empty name.
  Vector2Int NamedSize(const std::string& name);
  uint32_t Of(const Texture2D& texture);
  // One white pixel, for surfaces without a picture.
  uint32_t White();

 private:
  struct Uploaded {
    uint32_t id = 0;
    uint32_t version = 0;
  };
  struct Picture {
    uint32_t id = 0;
    Vector2Int size;
  };
  const Picture& Load(const std::string& name);

  ContentFiles files_;
  std::map<std::string, Picture> named_;
  std::map<const Texture2D*, Uploaded> textures_;
  uint32_t white_ = 0;
};

}  // namespace Engine
