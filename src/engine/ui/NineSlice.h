#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"

namespace Engine {

// The edges of a sprite's picture that a sliced image keeps at their size, in picture pixels.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
  // Four numbers (left, bottom, right, top) apart by white space; lines from '#' on are comments.
  // Nothing for a text that holds anything else or a negative number.
  static std::optional<SpriteBorder> Parse(std::string_view text);
};

// One quad of a sliced image: where it goes and the part of the picture it shows (0..1, from
// the picture's bottom left).
struct SlicePiece {
  Rect rect;
  Rect uv;
};

// A sliced image in up to nine quads: the corners at the border's size times `scale` (the
// canvas's scale factor), the edges stretched along their side, the centre over the rest. A
// rectangle narrower or lower than its two borders shrinks them in proportion, so the corners
// meet and nothing overlaps. A border outside the picture is cut to it; quads of no area are
// left out.
class NineSlice {
 public:
  static std::vector<SlicePiece> Pieces(const Rect& rect, const Vector2& pictureSize, const SpriteBorder& border,
                                        float scale);
};

}  // namespace Engine
