/*
 * Draws a world's UI canvases with one small shader. Render handles the canvases laid out in
 * screen pixels and then the overlay pictures; RenderWorldSpace handles those standing in the
 * scene, through a camera's matrix. Both set the GL state and place_, then walk each canvas with
 * DrawTree, which hands graphics to DrawGraphic and DrawText; every shape ends in Triangles as one
 * draw call from a shared vertex buffer. place_ tells the helpers whether they work in pixels or
 * in an element's local units. Text bitmaps are kept in texts_ between frames, and Render drops
 * the ones gone stale.
 */
#include "engine/window/UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf.h"
#include "engine/core/World.h"
#include "engine/render/GuiOverlay.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// One matrix is enough for both passes, because Place has already moved world-space points into
// the world.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uMatrix;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// Shapes without a picture sample the white texture, so the product is their plain colour.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = uColor * texture(uTexture, vUv); }
)";

// Text bitmaps not drawn for this many frames are let go.
constexpr int64_t kTextKeepFrames = 300;

// Vertices the buffer holds: a quad, or a radial fill's fan as triangles.
constexpr size_t kMaxVertices = 24;
// The attribute pointers set in the constructor and the data built by Quad and Fan must follow
// this layout.
constexpr size_t kVertexFloats = 5;  // x, y, z, u, v

// Screen pixels (origin bottom left) to clip space.
Matrix4x4 ScreenMatrix(float width, float height) {
  // Maps 0..width and 0..height to -1..1: at a width of 800, x = 400 becomes 2 / 800 * 400 - 1 =
  // 0.
  Matrix4x4 m = Matrix4x4::identity;
  m(0, 0) = 2.0f / width;
  m(0, 3) = -1;
  m(1, 1) = 2.0f / height;
  m(1, 3) = -1;
  return m;
}

// Rectangles that do not meet give a size of zero, not a negative one, which glScissor would
// reject: 0..10 and 20..30 give a start of 20 and a width of 0. With a zero size nothing is drawn.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The scissor test stays on during Render, so having no clip means a box over the whole screen.
// OpenGL counts from the bottom left as the rectangles do, so y needs no flip.
void Scissor(const Rect* clip, int32_t screenWidth, int32_t screenHeight) {
  if (!clip) {
    glScissor(0, 0, screenWidth, screenHeight);
    return;
  }
  glScissor(static_cast<GLint>(std::floor(clip->x)), static_cast<GLint>(std::floor(clip->y)),
            static_cast<GLsizei>(std::ceil(clip->width)), static_cast<GLsizei>(std::ceil(clip->height)));
}

}  // namespace

UiRenderer::UiRenderer(TextureCache& textures, ContentFiles files)
    : textures_(textures), files_(std::move(files)), program_(kVertexShader, kFragmentShader) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Room for the largest shape is set aside once; Triangles then overwrites the start of it for
  // each draw.
  glBufferData(GL_ARRAY_BUFFER, kMaxVertices * kVertexFloats * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
  constexpr auto stride = static_cast<GLsizei>(kVertexFloats * sizeof(float));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  // The picture coordinates start after the three position floats, 12 bytes into each 20-byte
  // vertex.
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  // Just the text textures are deleted here; those of pictures belong to the TextureCache.
  for (auto& [text, entry] : texts_) glDeleteTextures(1, &entry.texture);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

// Tries the .ttf before the .otf and falls back to the default face when neither is a regular
// file. The error code keeps the file check from throwing.
std::filesystem::path UiRenderer::FaceFile(const std::string& fontName) const {
  if (!fontName.empty())
    for (const char* ext : {".ttf", ".otf"})
      if (auto path = files_.Resolve("fonts/" + fontName + ext)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(*path, ec)) return *path;
      }
  return TextRaster::DefaultFace();
}

Rect UiRenderer::PlaceText(const Rect& rect, int32_t width, int32_t height, uint8_t alignment, bool rightToLeft,
                           float unit) {
  // Alignment counts the nine positions row by row: 5 gives column 2 and row 1, the right edge at
  // middle height.
  int column = alignment % 3;     // 0 left, 1 centre, 2 right
  const int row = alignment / 3;  // 0 upper, 1 middle, 2 lower
  // Right-to-left text swaps left and right; centred text and the rows stay as they are.
  if (rightToLeft && column != 1) column = 2 - column;
  // `unit` is the size of one bitmap pixel in the rectangle's units. Text larger than the
  // rectangle is not shrunk but runs over its edges.
  const float w = static_cast<float>(width) * unit, h = static_cast<float>(height) * unit;
  const float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - w) * 0.5f : rect.x + rect.width - w;
  const float top = rect.y + rect.height;
  const float y = row == 0 ? top - h : row == 1 ? rect.y + (rect.height - h) * 0.5f : rect.y;
  // On the screen a bitmap starts on a whole pixel, so its glyphs stay sharp.
  if (unit != 1.0f) return {x, y, w, h};
  return {std::round(x), std::round(y), w, h};
}

// In world space this uses the matrix left by the latest Frame call, so Frame has to run for an
// element before its shapes are drawn.
Vector3 UiRenderer::Place(const Vector2& p) const {
  if (!place_.worldSpace) return {p.x, p.y, 0};
  return place_.matrix.MultiplyPoint3x4({p.x, p.y, 0});
}

void UiRenderer::Quad(const Rect& r, const Rect& uv, const Color& color, uint32_t texture) {
  const Vector2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  const Vector2 uvs[4] = {
      {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
  float data[6 * kVertexFloats];
  size_t n = 0;
  // The corners run counter-clockwise from the bottom left, and the two triangles share the
  // diagonal from corner 0 to corner 2.
  for (int k : {0, 1, 2, 0, 2, 3}) {
    const Vector3 p = Place(corners[k]);
    for (float f : {p.x, p.y, p.z, uvs[k].x, uvs[k].y}) data[n++] = f;
  }
  Triangles(data, 6, color, texture);
}

// Draws an outline as triangles that all start at its first point. The rectangle must have a width
// and a height, since the picture coordinates divide by them; DrawGraphic checks that before
// calling.
void UiRenderer::Fan(const std::vector<Vector2>& fan, const Rect& r, const Color& color, uint32_t texture) {
  std::vector<float> data;
  data.reserve(kMaxVertices * kVertexFloats);
  // Picture coordinates follow the point's place in the whole rectangle.
  auto put = [&](const Vector2& q) {
    const Vector3 p = Place(q);
    data.insert(data.end(), {p.x, p.y, p.z, (q.x - r.x) / r.width, (q.y - r.y) / r.height});
  };
  // A fan of n points makes n - 2 triangles, so 10 points fill the buffer's 24 vertices and
  // further points are left out. Writing i + 1 < size instead of i < size - 1 avoids an unsigned
  // wrap on an empty fan.
  for (size_t i = 1; i + 1 < fan.size() && data.size() + 3 * kVertexFloats <= kMaxVertices * kVertexFloats; ++i) {
    put(fan[0]);
    put(fan[i]);
    put(fan[i + 1]);
  }
  if (!data.empty()) Triangles(data.data(), data.size() / kVertexFloats, color, texture);
}

// Expects the program and vertex array to be bound by the pass, and at most kMaxVertices vertices.
// A texture of 0 stands for plain white.
void UiRenderer::Triangles(const float* vertices, size_t count, const Color& color, uint32_t texture) {
  // A vertex array does not remember this binding, so it is made again before each write.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * kVertexFloats * sizeof(float)), vertices);
  glUniform4f(program_.Uniform("uColor"), color.r, color.g, color.b, color.a);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture ? texture : textures_.White());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
  ++drawCalls_;
}

std::vector<Canvas*> UiRenderer::Roots(World& world, bool worldSpace, uint32_t cullingMask) {
  std::vector<Canvas*> roots;
  for (Canvas* c : world.FindObjectsOfType<Canvas>()) {
    if (!c->IsRootCanvas() || !c->IsDrawn() || (c->renderMode == CanvasRenderMode::WorldSpace) != worldSpace) continue;
    const int32_t layer = c->GetGameObject().Layer();
    // The range check comes before the shift, which is undefined for a negative layer or one of 32
    // and more. Layer 5 tests bit 0x20 of the mask.
    if (worldSpace && (layer < 0 || layer >= 32 || (cullingMask & (1u << layer)) == 0)) continue;
    roots.push_back(c);
  }
  // Later canvases cover earlier ones. The stable sort keeps those with equal sortingOrder in the
  // order they were found, so they do not trade places between frames.
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  // Runs before any rectangle is read for drawing, and is skipped when there is nothing to draw.
  if (!roots.empty()) Canvas::ForceUpdateCanvases(world);
  return roots;
}

void UiRenderer::Render(World& world) {
  // The count starts over here and not in RenderWorldSpace, whose draws add to whatever it holds.
  drawCalls_ = 0;
  const Screen& screen = Screen::Of(world);
  screenHeight_ = screen.Height();
  // The mask of 0 has no effect, as Roots tests layers for world-space canvases only.
  const std::vector<Canvas*> roots = Roots(world, false, 0);

  program_.Use();
  const Matrix4x4 toScreen = ScreenMatrix(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
  glUniformMatrix4fv(program_.Uniform("uMatrix"), 1, GL_FALSE, toScreen.m);
  glUniform1i(program_.Uniform("uTexture"), 0);
  glBindVertexArray(vao_);
  // Without a depth test the drawing order alone decides what lies on top: canvases by
  // sortingOrder, and parents before children within each.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  place_ = {};
  for (Canvas* canvas : roots) DrawTree(world, canvas->GetGameObject(), nullptr);
  // DrawTree leaves the last element's clip set, which would otherwise cut the overlay pictures.
  Scissor(nullptr, screen.Width(), screen.Height());
  for (const GuiOverlay::Draw& draw : world.Service<GuiOverlay>().Draws())
    if (draw.texture) Quad(draw.screenRect, {0, 0, 1, 1}, Color::white, textures_.Of(*draw.texture));
  // A scissor left on would also limit later glClear calls.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);

  const int64_t frame = world.GetTime().frameCount;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // An entry last used at frame 700 is kept at frame 1000 and dropped at 1001. The Text pointer
    // serves purely as a key here and is not followed, so entries of labels that no longer exist
    // go the same way.
    if (frame - it->second.frame > kTextKeepFrames) {
      glDeleteTextures(1, &it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void UiRenderer::RenderWorldSpace(World& world, uint32_t cullingMask, const Matrix4x4& viewProjection) {
  const std::vector<Canvas*> roots = Roots(world, true, cullingMask);
  // Returning before any GL call leaves the state untouched when there is nothing to draw.
  if (roots.empty()) return;
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uMatrix"), 1, GL_FALSE, viewProjection.m);
  glUniform1i(program_.Uniform("uTexture"), 0);
  glBindVertexArray(vao_);
  // Seen from either side, hidden by what stands in front, leaving no depth of their own.
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (Canvas* canvas : roots) {
    // Each canvas starts with a fresh placement; Frame then fills in the matrix for each element.
    place_ = {};
    place_.worldSpace = true;
    DrawTree(world, canvas->GetGameObject(), nullptr);
  }
  place_ = {};
  glDisable(GL_BLEND);
  // These lines set fixed values and do not restore what was set before the call, so code drawing
  // afterwards gets blending off, depth writes on, GL_LESS and culling on.
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glBindVertexArray(0);
}

// Returns the rectangle to draw in, and in world space also sets place_.matrix, on which Place
// depends. Screen rectangles come in pixels, world-space ones in the element's own units.
Rect UiRenderer::Frame(RectTransform& rect) {
  if (!place_.worldSpace) return rect.ScreenRect();
  rect.Sync();
  const Transform& t = rect.GetTransform();
  place_.matrix = Matrix4x4::TRS(t.Position(), t.Rotation(), t.LossyScale());
  return rect.LocalRect();
}

// Draws an object's graphics, then its children in order, so children lie over their parent. An
// inactive object ends the walk for everything below it.
void UiRenderer::DrawTree(World& world, GameObject& go, const Rect* clip) {
  if (!go.ActiveInHierarchy()) return;
  const Screen& screen = Screen::Of(world);
  // Scroll masks cut screen rectangles; world-space canvases are drawn whole.
  if (!place_.worldSpace) Scissor(clip, screen.Width(), screen.Height());
  for (Graphic* graphic : go.GetComponents<Graphic>())
    if (graphic->IsDrawn()) DrawGraphic(world, *graphic);
  // Lives in this call's frame because the children receive a pointer to it; it outlasts the
  // recursive calls below.
  Rect inner;
  const Rect* childClip = clip;
  // An active scroll area clips its children but not its own graphics, which are drawn already.
  // Nested areas intersect, so an inner one cannot show more than the outer allows; without a
  // viewport the object's own rectangle is used.
  if (auto* scroll = go.GetComponent<ScrollRect>(); !place_.worldSpace && scroll && scroll->IsActiveAndEnabled()) {
    RectTransform* view = scroll->viewport.Get();
    const Rect viewRect = view ? view->ScreenRect() : RectTransform::Ensure(go).ScreenRect();
    inner = clip ? Intersect(*clip, viewRect) : viewRect;
    childClip = &inner;
  }
  for (size_t i = 0; i < go.GetTransform().ChildCount(); ++i)
    DrawTree(world, go.GetTransform().GetChild(i)->GetGameObject(), childClip);
}

void UiRenderer::DrawGraphic(World& world, Graphic& graphic) {
  if (auto* text = dynamic_cast<Text*>(&graphic)) {
    DrawText(world, *text);
    return;
  }
  // A graphic that is neither text, image nor raw image keeps these defaults and is drawn as a
  // plain coloured rectangle.
  Rect rect = Frame(graphic.GetRectTransform());
  Rect uv{0, 0, 1, 1};
  uint32_t texture = 0;
  if (auto* image = dynamic_cast<Image*>(&graphic)) {
    std::string picture;
    if (!image->sprite.empty()) {
      const bool hasExtension = std::filesystem::path(image->sprite).has_extension();
      // A bare name such as "icon" becomes "sprites/icon.png"; a name with an extension is used as
      // written.
      picture = hasExtension ? image->sprite : "sprites/" + image->sprite + ".png";
      texture = textures_.Named(picture);
    }
    if (image->type == ImageType::Sliced && !picture.empty()) {
      if (const SpriteBorder& border = BorderOf(picture); !border.Empty()) {
        Canvas* canvas = graphic.GetCanvas();
        // On the screen the rectangle is in pixels, so the border grows with the canvas's scale
        // factor. In world space the rectangle is in canvas units and the border keeps its size.
        const float scale =
            !place_.worldSpace && canvas && canvas->RootCanvas() ? canvas->RootCanvas()->scaleFactor : 1.0f;
        const Vector2Int size = textures_.NamedSize(picture);
        for (const SlicePiece& piece :
             NineSlice::Pieces(rect, {static_cast<float>(size.x), static_cast<float>(size.y)}, border, scale))
          Quad(piece.rect, piece.uv, graphic.DrawnColor(), texture);
        return;
      }
    }
    if (image->type == ImageType::Filled && image->fillMethod == FillMethod::Horizontal) {
      // The rectangle and the picture coordinates are cut by the same share, so the picture is
      // uncovered and not squeezed. With a width of 100, an amount of 0.25 and origin 1, x moves
      // by 75, the width becomes 25 and u runs from 0.75 to 1.
      const float f = image->FillAmount();
      if (image->fillOrigin == 1) rect.x += rect.width * (1 - f);
      rect.width *= f;
      uv = {image->fillOrigin == 1 ? 1 - f : 0, 0, f, 1};
    } else if (image->type == ImageType::Filled && image->fillMethod == FillMethod::Vertical) {
      const float f = image->FillAmount();
      // y grows upwards, so origin 1 keeps the top part.
      if (image->fillOrigin == 1) rect.y += rect.height * (1 - f);
      rect.height *= f;
      uv = {0, image->fillOrigin == 1 ? 1 - f : 0, 1, f};
    } else if (image->type == ImageType::Filled) {
      if (rect.width > 0 && rect.height > 0)
        Fan(RadialFill::Fan(rect, image->fillMethod, image->fillOrigin, image->FillAmount()), rect,
            graphic.DrawnColor(), texture);
      return;
    }
  } else if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
    // A texture held in memory takes precedence over a picture name.
    texture = raw->heldTexture ? textures_.Of(*raw->heldTexture) : textures_.Named(raw->texture);
    uv = raw->uvRect;
  }
  // A fill amount of 0 ends here too, since it leaves no width or height.
  if (rect.width <= 0 || rect.height <= 0) return;
  Quad(rect, uv, graphic.DrawnColor(), texture);
}

// Reads a picture's border from the file beside it, "sprites/a.png" from "sprites/a.border". The
// result is kept even when the file is absent or malformed; the border is then empty, and
// DrawGraphic stretches the whole picture.
const SpriteBorder& UiRenderer::BorderOf(const std::string& picture) {
  if (auto it = borders_.find(picture); it != borders_.end()) return it->second;
  SpriteBorder border;
  const std::string file = std::filesystem::path(picture).replace_extension(".border").generic_string();
  if (const auto bytes = files_.Read(file)) {
    const std::string text(bytes->begin(), bytes->end());
    if (const std::optional<SpriteBorder> parsed = SpriteBorder::Parse(text)) border = *parsed;
    else Log::Warning("Sprite border '" + file + "' is not four numbers (left, bottom, right, top): drawn stretched");
  }
  return borders_[picture] = border;
}

void UiRenderer::DrawText(World& world, Text& text) {
  Canvas* canvas = text.GetCanvas();
  const float scale = canvas && canvas->RootCanvas() ? canvas->RootCanvas()->scaleFactor : 1.0f;
  // The font size is scaled before rasterising, so letters are drawn at their final size: 14 at a
  // scale of 1.5 gives 21 pixels.
  const auto pixelSize = static_cast<int32_t>(std::lround(static_cast<float>(text.fontSize) * scale));
  if (text.text.empty()) {
    // An empty field has no bitmap but still needs its caret.
    DrawCaret(world, text, pixelSize, 0);
    return;
  }
  const Color color = text.DrawnColor();
  const Rect rect = Frame(text.GetRectTransform());
  // The box's width in bitmap pixels: on a world-space canvas its units over the scale factor.
  const auto boxPixels = static_cast<int32_t>(std::floor(rect.width * (place_.worldSpace ? scale : 1.0f) + 0.5f));
  auto* field = text.GetGameObject().GetComponentInParent<InputField>();
  // The text shown by an input field is kept unwrapped, because DrawCaret measures the caret's
  // place along a single line.
  const bool wraps = text.horizontalOverflow == HorizontalWrapMode::Wrap && !(field && field->ShownText() == &text);
  // Holds what the bitmap depends on, with a separator so that neighbouring parts cannot run
  // together. DrawnColor is left out, so a change there alone reuses the bitmap, and the box width
  // counts only for wrapped text, so resizing other labels redraws nothing.
  const std::string key = text.text + '\x1f' + std::to_string(pixelSize) + '\x1f' + text.font + '\x1f' +
                          Color::ToHtmlRGBA(text.color) + (text.richText ? "r" : "p") +
                          (wraps ? std::to_string(boxPixels) : std::string());
  TextEntry& entry = texts_[&text];
  entry.frame = world.GetTime().frameCount;
  if (entry.key != key || !entry.texture) {
    const std::string shown =
        wraps ? raster_.Wrap(FaceFile(text.font), pixelSize, text.text, text.richText, boxPixels) : text.text;
    TextBitmap bitmap;
    // Colour tags give their own colours; the label's alpha (fades, groups) is applied on drawing.
    Color base = text.color;
    base.a = 1;
    if (!raster_.Draw(FaceFile(text.font), pixelSize, TextRaster::ParseColorTags(shown, base, text.richText), bitmap))
      return;
    // Texture rows run bottom up; the bitmap's run from the top.
    std::vector<uint8_t> flipped(bitmap.rgba.size());
    const size_t row = static_cast<size_t>(bitmap.width) * 4;
    // In a bitmap 20 rows high, row 0 goes to row 19.
    for (int32_t y = 0; y < bitmap.height; ++y)
      std::copy_n(&bitmap.rgba[static_cast<size_t>(y) * row], row,
                  &flipped[static_cast<size_t>(bitmap.height - 1 - y) * row]);
    if (!entry.texture) glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // Only the base level is uploaded, so the filter must not ask for mipmaps; the texture would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    entry.key = key;
    entry.width = bitmap.width;
    entry.height = bitmap.height;
  }
  // On a world-space canvas the bitmap's pixels are the canvas's units over its scale factor.
  const float unit = place_.worldSpace && scale > 0 ? 1.0f / scale : 1.0f;
  const Rect placed = PlaceText(rect, entry.width, entry.height, static_cast<uint8_t>(text.alignment),
                                TextRaster::StartsRightToLeft(text.PlainText()), unit);
  // The colours are already in the bitmap, so the tint is white and carries nothing but the alpha.
  Quad(placed, {0, 0, 1, 1}, {1, 1, 1, color.a}, entry.texture);
  // DrawCaret places a line of zero width, so it is told how far from there the text begins: 0 for
  // left-aligned text, about -40 for centred text 80 wide.
  DrawCaret(world, text, pixelSize,
            placed.x - PlaceText(rect, 0, entry.height, static_cast<uint8_t>(text.alignment),
                                 TextRaster::StartsRightToLeft(text.PlainText()), unit)
                           .x);
}

// Draws the caret if this label is the one its focused input field shows. World-space canvases get
// none.
void UiRenderer::DrawCaret(World& world, Text& text, int32_t pixelSize, float textStart) {
  if (place_.worldSpace) return;
  auto* field = text.GetGameObject().GetComponentInParent<InputField>();
  if (!field || !field->IsFocused() || field->ShownText() != &text) return;
  // Shown for the first half of every second of real time, from the moment of focus on.
  if (std::fmod(world.GetTime().unscaledTime - field->FocusedAt(), 1.0) >= 0.5) return;
  // The caret position is applied to UTF-16 units, so the text is cut in that form and turned back
  // into UTF-8 for measuring.
  const std::u16string before =
      Utf8ToUtf16(field->DisplayText()).substr(0, static_cast<size_t>(field->CaretPosition()));
  float offset = 0;
  if (!before.empty()) {
    TextBitmap bitmap;
    if (raster_.Draw(FaceFile(text.font), pixelSize, {{Utf16ToUtf8(before), text.color}}, bitmap))
      offset = static_cast<float>(bitmap.width);
  }
  const Rect rect = Frame(text.GetRectTransform());
  // A twelfth of the letter size, at least one pixel: size 24 gives 2, and size 5 would round to 0
  // and gives 1.
  const float width = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 12.0f));
  const Rect line = PlaceText(rect, 0, pixelSize, static_cast<uint8_t>(text.alignment), false);
  Color color = text.DrawnColor();
  Quad({std::round(line.x + textStart + offset), line.y, width, static_cast<float>(pixelSize)}, {0, 0, 1, 1}, color, 0);
}

}  // namespace Engine
