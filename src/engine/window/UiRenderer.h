#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/window/ContentFiles.h"
#include "engine/window/GlProgram.h"
#include "engine/window/TextRaster.h"
#include "engine/window/TextureCache.h"

namespace Engine {

class GameObject;
class Graphic;
class Text;
class World;

// Draws the UI toolkit's screen-space canvases over the scene, lowest sorting order first and
// each tree in sibling order: images (plain, or their sprite picture under the content folder;
// filled ones cut to their fill amount along their axis), raw images, and text labels through
// FreeType and HarfBuzz with their colour tags. Colours carry the canvas groups' alpha; a
// scroll view's viewport clips its content. A label whose text reads right to left starts from
// the right edge. The GUI overlay's pictures come last, on top.
class UiRenderer {
 public:
  UiRenderer(TextureCache& textures, ContentFiles files);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void Render(World& world);
  int32_t DrawCalls() const { return drawCalls_; }

  // The file of the face `fontName` names: fonts/<name>.ttf or .otf under the content folder,
  // else the default face.
  std::filesystem::path FaceFile(const std::string& fontName) const;
  // Where a text bitmap of that size sits in the label's rectangle for its alignment; a
  // right-to-left label swaps left and right.
  static Rect PlaceText(const Rect& rect, int32_t width, int32_t height, uint8_t alignment, bool rightToLeft);

 private:
  struct TextEntry {
    std::string key;
    uint32_t texture = 0;
    int32_t width = 0;
    int32_t height = 0;
    int64_t frame = 0;
  };
  void DrawTree(World& world, GameObject& go, const Rect* clip);
  void DrawGraphic(World& world, Graphic& graphic);
  void DrawText(World& world, Text& text);
  void Quad(const Rect& rect, const Rect& uv, const Color& color, uint32_t texture);

  TextureCache& textures_;
  ContentFiles files_;
  GlProgram program_;
  TextRaster raster_;
  uint32_t vao_ = 0;
  uint32_t vbo_ = 0;
  std::map<const Text*, TextEntry> texts_;
  int32_t screenHeight_ = 0;
  int32_t drawCalls_ = 0;
};

}  // namespace Engine
