#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/NineSlice.h"
#include "engine/window/ContentFiles.h"
#include "engine/window/GlProgram.h"
#include "engine/window/TextRaster.h"
#include "engine/window/TextureCache.h"

namespace Engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Text;
class World;

// Draws the UI toolkit's canvases, the screen-space ones over the scene and the world-space ones
// within it, lowest sorting order first and each tree in sibling order: images (plain, or their
// sprite picture under the content folder; filled ones cut to their fill amount along their axis
// or swept round their origin; sliced ones keep the border their sprite's `.border` file beside
// the picture gives, at the canvas's scale), raw images, and text labels through FreeType and HarfBuzz with
// their colour tags, wrapped at the spaces where a line is wider than its box (unless the label
// overflows). Colours carry the canvas groups' alpha; on the screen a scroll view's
// viewport clips its content. A focused text field shows its caret. A label whose text reads right to left starts from
// the right edge. The GUI overlay's pictures come last, on top.
class UiRenderer {
 public:
  UiRenderer(TextureCache& textures, ContentFiles files);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // The screen-space canvases, over everything drawn before.
  void Render(World& world);
  // The world-space canvases on the layers of `cullingMask`, as seen through `viewProjection`:
  // placed by their objects' transforms, hidden by nearer scene surfaces, not writing depth.
  void RenderWorldSpace(World& world, uint32_t cullingMask, const Matrix4x4& viewProjection);
  int32_t DrawCalls() const { return drawCalls_; }

  // The file of the face `fontName` names: fonts/<name>.ttf or .otf under the content folder,
  // else the default face.
  std::filesystem::path FaceFile(const std::string& fontName) const;
  // Where a text bitmap of that size sits in the label's rectangle for its alignment; a
  // right-to-left label swaps left and right.
  // `unit` is the size of a bitmap pixel in the rectangle's units (1 on the screen, where the
  // place is rounded to whole pixels).
  static Rect PlaceText(const Rect& rect, int32_t width, int32_t height, uint8_t alignment, bool rightToLeft,
                        float unit = 1);

 private:
  struct TextEntry {
    std::string key;
    uint32_t texture = 0;
    int32_t width = 0;
    int32_t height = 0;
    int64_t frame = 0;
  };
  // Where rectangles go: the screen (points as they are) or a world-space canvas (points in the
  // graphic's own rectangle, through its transform).
  struct Placement {
    bool worldSpace = false;
    Matrix4x4 matrix = Matrix4x4::identity;  // the graphic's transform, in world space
  };
  std::vector<Canvas*> Roots(World& world, bool worldSpace, uint32_t cullingMask);
  // The graphic's rectangle in the units the placement expects (and its transform, in world space).
  Rect Frame(RectTransform& rect);
  Vector3 Place(const Vector2& p) const;
  void DrawTree(World& world, GameObject& go, const Rect* clip);
  void DrawGraphic(World& world, Graphic& graphic);
  void DrawText(World& world, Text& text);
  // The border of a sprite picture (its name under the content folder): the numbers of the
  // `.border` file of the same name, none when there is no such file.
  const SpriteBorder& BorderOf(const std::string& picture);
  // A focused text field's caret, a bar after the characters before it, blinking; `textStart`
  // is how far the drawn text begins right of where an empty text would.
  void DrawCaret(World& world, Text& text, int32_t pixelSize, float textStart);
  void Quad(const Rect& rect, const Rect& uv, const Color& color, uint32_t texture);
  // A radial fill's fan (centre first) over `rect`, the picture mapped across the whole rectangle.
  void Fan(const std::vector<Vector2>& fan, const Rect& rect, const Color& color, uint32_t texture);
  // Vertices of x, y, z, u, v.
  void Triangles(const float* vertices, size_t count, const Color& color, uint32_t texture);

  TextureCache& textures_;
  ContentFiles files_;
  GlProgram program_;
  TextRaster raster_;
  uint32_t vao_ = 0;
  uint32_t vbo_ = 0;
  std::map<const Text*, TextEntry> texts_;
  std::map<std::string, SpriteBorder> borders_;
  Placement place_;
  int32_t screenHeight_ = 0;
  int32_t drawCalls_ = 0;
};

}  // namespace Engine
