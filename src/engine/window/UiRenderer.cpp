#include "engine/window/UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/GuiOverlay.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = uColor * texture(uTexture, vUv); }
)";

// Text bitmaps not drawn for this many frames are let go.
constexpr int64_t kTextKeepFrames = 300;

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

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
  glBufferData(GL_ARRAY_BUFFER, 6 * 4 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<const void*>(2 * sizeof(float)));
  glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  for (auto& [text, entry] : texts_) glDeleteTextures(1, &entry.texture);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

std::filesystem::path UiRenderer::FaceFile(const std::string& fontName) const {
  if (!fontName.empty())
    for (const char* ext : {".ttf", ".otf"})
      if (auto path = files_.Resolve("fonts/" + fontName + ext)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(*path, ec)) return *path;
      }
  return TextRaster::DefaultFace();
}

Rect UiRenderer::PlaceText(const Rect& rect, int32_t width, int32_t height, uint8_t alignment, bool rightToLeft) {
  int column = alignment % 3;     // 0 left, 1 centre, 2 right
  const int row = alignment / 3;  // 0 upper, 1 middle, 2 lower
  if (rightToLeft && column != 1) column = 2 - column;
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  const float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - w) * 0.5f : rect.x + rect.width - w;
  const float top = rect.y + rect.height;
  const float y = row == 0 ? top - h : row == 1 ? rect.y + (rect.height - h) * 0.5f : rect.y;
  return {std::round(x), std::round(y), w, h};
}

void UiRenderer::Quad(const Rect& r, const Rect& uv, const Color& color, uint32_t texture) {
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
  const float data[] = {x0, y0, u0, v0, x1, y0, u1, v0, x1, y1, u1, v1, x0, y0, u0, v0, x1, y1, u1, v1, x0, y1, u0, v1};
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof data, data);
  glUniform4f(program_.Uniform("uColor"), color.r, color.g, color.b, color.a);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture ? texture : textures_.White());
  glDrawArrays(GL_TRIANGLES, 0, 6);
  ++drawCalls_;
}

void UiRenderer::Render(World& world) {
  drawCalls_ = 0;
  const Screen& screen = Screen::Of(world);
  screenHeight_ = screen.Height();
  std::vector<Canvas*> roots;
  for (Canvas* c : world.FindObjectsOfType<Canvas>())
    if (c->IsRootCanvas() && c->IsDrawn() && c->renderMode != CanvasRenderMode::WorldSpace) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  if (!roots.empty()) Canvas::ForceUpdateCanvases(world);

  program_.Use();
  glUniform2f(program_.Uniform("uScreen"), static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
  glUniform1i(program_.Uniform("uTexture"), 0);
  glBindVertexArray(vao_);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  for (Canvas* canvas : roots) DrawTree(world, canvas->GetGameObject(), nullptr);
  Scissor(nullptr, screen.Width(), screen.Height());
  for (const GuiOverlay::Draw& draw : world.Service<GuiOverlay>().Draws())
    if (draw.texture) Quad(draw.screenRect, {0, 0, 1, 1}, Color::white, textures_.Of(*draw.texture));
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);

  const int64_t frame = world.GetTime().frameCount;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame - it->second.frame > kTextKeepFrames) {
      glDeleteTextures(1, &it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void UiRenderer::DrawTree(World& world, GameObject& go, const Rect* clip) {
  if (!go.ActiveInHierarchy()) return;
  const Screen& screen = Screen::Of(world);
  Scissor(clip, screen.Width(), screen.Height());
  for (Graphic* graphic : go.GetComponents<Graphic>())
    if (graphic->IsDrawn()) DrawGraphic(world, *graphic);
  Rect inner;
  const Rect* childClip = clip;
  if (auto* scroll = go.GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled()) {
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
  Rect rect = graphic.GetRectTransform().ScreenRect();
  Rect uv{0, 0, 1, 1};
  uint32_t texture = 0;
  if (auto* image = dynamic_cast<Image*>(&graphic)) {
    if (!image->sprite.empty()) {
      const bool hasExtension = std::filesystem::path(image->sprite).has_extension();
      texture = textures_.Named(hasExtension ? image->sprite : "sprites/" + image->sprite + ".png");
    }
    if (image->type == ImageType::Filled && image->fillMethod == FillMethod::Horizontal) {
      const float f = image->FillAmount();
      if (image->fillOrigin == 1) rect.x += rect.width * (1 - f);
      rect.width *= f;
      uv = {image->fillOrigin == 1 ? 1 - f : 0, 0, f, 1};
    } else if (image->type == ImageType::Filled && image->fillMethod == FillMethod::Vertical) {
      const float f = image->FillAmount();
      if (image->fillOrigin == 1) rect.y += rect.height * (1 - f);
      rect.height *= f;
      uv = {0, image->fillOrigin == 1 ? 1 - f : 0, 1, f};
    }
  } else if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
    texture = textures_.Named(raw->texture);
    uv = raw->uvRect;
  }
  if (rect.width <= 0 || rect.height <= 0) return;
  Quad(rect, uv, graphic.DrawnColor(), texture);
}

void UiRenderer::DrawText(World& world, Text& text) {
  const std::string shown = text.text;
  if (shown.empty()) return;
  Canvas* canvas = text.GetCanvas();
  const float scale = canvas && canvas->RootCanvas() ? canvas->RootCanvas()->scaleFactor : 1.0f;
  const auto pixelSize = static_cast<int32_t>(std::lround(static_cast<float>(text.fontSize) * scale));
  const Color color = text.DrawnColor();
  const std::string key = shown + '\x1f' + std::to_string(pixelSize) + '\x1f' + text.font + '\x1f' +
                          Color::ToHtmlRGBA(text.color) + (text.richText ? "r" : "p");
  TextEntry& entry = texts_[&text];
  entry.frame = world.GetTime().frameCount;
  if (entry.key != key || !entry.texture) {
    TextBitmap bitmap;
    // Colour tags give their own colours; the label's alpha (fades, groups) is applied on drawing.
    Color base = text.color;
    base.a = 1;
    if (!raster_.Draw(FaceFile(text.font), pixelSize, TextRaster::ParseColorTags(shown, base, text.richText), bitmap))
      return;
    // Texture rows run bottom up; the bitmap's run from the top.
    std::vector<uint8_t> flipped(bitmap.rgba.size());
    const size_t row = static_cast<size_t>(bitmap.width) * 4;
    for (int32_t y = 0; y < bitmap.height; ++y)
      std::copy_n(&bitmap.rgba[static_cast<size_t>(y) * row], row,
                  &flipped[static_cast<size_t>(bitmap.height - 1 - y) * row]);
    if (!entry.texture) glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    entry.key = key;
    entry.width = bitmap.width;
    entry.height = bitmap.height;
  }
  const Rect rect = text.GetRectTransform().ScreenRect();
  const Rect placed = PlaceText(rect, entry.width, entry.height, static_cast<uint8_t>(text.alignment),
                                TextRaster::StartsRightToLeft(text.PlainText()));
  Quad(placed, {0, 0, 1, 1}, {1, 1, 1, color.a}, entry.texture);
}

}  // namespace Engine
