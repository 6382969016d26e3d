/*
 * Reads a sprite's border from text and cuts a sliced image into quads. Pieces splits each axis on
 * its own into three spans, then pairs the spans row by row, starting at the bottom left. Nothing
 * is kept between calls.
 */
#include "engine/ui/NineSlice.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace Engine {

namespace {

// The three spans along one axis: the low border, the middle and the high border, each as a
// place on the screen and a part of the picture.
struct Spans {
  std::array<float, 4> at{};
  std::array<float, 4> uv{};
};

Spans Split(float start, float length, float picture, float low, float high, float scale) {
  // The low border is cut first and the high one gets what is left: on a picture 10 wide, borders
  // of 8 and 5 become 8 and 2.
  low = std::clamp(low, 0.0f, picture);
  high = std::clamp(high, 0.0f, picture - low);
  float lowDrawn = low * scale, highDrawn = high * scale;
  if (lowDrawn + highDrawn > length && lowDrawn + highDrawn > 0) {
    // With a length of 30 and drawn borders of 20 and 40, shrink is 0.5, so they take 10 and 20
    // and the middle gets nothing. Only the drawn size shrinks; the uv cuts below still use the
    // full borders.
    const float shrink = length / (lowDrawn + highDrawn);
    lowDrawn *= shrink;
    highDrawn *= shrink;
  }
  Spans s;
  s.at = {start, start + lowDrawn, start + length - highDrawn, start + length};
  s.uv = {0, low / picture, (picture - high) / picture, 1};
  return s;
}

}  // namespace

std::optional<SpriteBorder> SpriteBorder::Parse(std::string_view text) {
  std::array<float, 4> values{};
  size_t count = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      ++i;
      continue;
    }
    if (count == values.size()) return std::nullopt;
    float v = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), v);
    // Written as !(v < 1e6f) so that a NaN, which from_chars can read, is refused too.
    if (error != std::errc() || v < 0 || !(v < 1e6f)) return std::nullopt;
    const size_t next = static_cast<size_t>(end - text.data());
    // A number has to end at white space, a '#' or the end of the text, so "12px" fails as a
    // whole.
    if (next < text.size() && text[next] != ' ' && text[next] != '\t' && text[next] != '\n' && text[next] != '\r' &&
        text[next] != '#')
      return std::nullopt;
    values[count++] = v;
    i = next;
  }
  if (count != values.size()) return std::nullopt;
  return SpriteBorder{values[0], values[1], values[2], values[3]};
}

std::vector<SlicePiece> NineSlice::Pieces(const Rect& rect, const Vector2& pictureSize, const SpriteBorder& border,
                                          float scale) {
  std::vector<SlicePiece> pieces;
  if (rect.width <= 0 || rect.height <= 0 || pictureSize.x <= 0 || pictureSize.y <= 0) return pieces;
  scale = std::max(0.0f, scale);
  const Spans x = Split(rect.x, rect.width, pictureSize.x, border.left, border.right, scale);
  const Spans y = Split(rect.y, rect.height, pictureSize.y, border.bottom, border.top, scale);
  for (size_t row = 0; row < 3; ++row)
    for (size_t column = 0; column < 3; ++column) {
      const float w = x.at[column + 1] - x.at[column], h = y.at[row + 1] - y.at[row];
      // Drops spans a zero border or a full shrink left empty.
      if (w <= 0 || h <= 0) continue;
      pieces.push_back({{x.at[column], y.at[row], w, h},
                        {x.uv[column], y.uv[row], x.uv[column + 1] - x.uv[column], y.uv[row + 1] - y.uv[row]}});
    }
  return pieces;
}

}  // namespace Engine
