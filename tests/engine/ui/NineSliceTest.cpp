#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/ui/NineSlice.h"

namespace Engine {
namespace {

float Area(const std::vector<SlicePiece>& pieces) {
  float sum = 0;
  for (const SlicePiece& p : pieces) sum += p.rect.width * p.rect.height;
  return sum;
}

// A 32 x 32 picture with an 8 pixel border, sliced over rectangles large and small: the corners
// keep their size (times the scale), the pieces tile the rectangle without a gap or an overlap,
// and a rectangle smaller than its borders shrinks them so the corners meet.
TEST(NineSliceTest, CornersKeepTheirSizeAndThePiecesTileTheRectangle) {
  const SpriteBorder border{8, 8, 8, 8};
  struct Case {
    Rect rect;
    float scale;
    size_t pieces;
    float corner;  // the bottom left corner's drawn width and height
  };
  const Case cases[] = {
      {{10, 20, 100, 50}, 1, 9, 8},    {{0, 0, 400, 300}, 1, 9, 8},
      {{0, 0, 400, 300}, 1.5f, 9, 12}, {{0, 0, 16, 100}, 1, 6, 8},  // no middle column: the corners meet
      {{0, 0, 8, 100}, 1, 6, 4},                                    // narrower than its borders: both halve
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rect.width << " x " << c.rect.height << " at " << c.scale);
    const std::vector<SlicePiece> pieces = NineSlice::Pieces(c.rect, {32, 32}, border, c.scale);
    ASSERT_EQ(pieces.size(), c.pieces);
    EXPECT_NEAR(Area(pieces), c.rect.width * c.rect.height, 0.01f);
    const SlicePiece& first = pieces.front();
    EXPECT_FLOAT_EQ(first.rect.x, c.rect.x);
    EXPECT_FLOAT_EQ(first.rect.y, c.rect.y);
    EXPECT_FLOAT_EQ(first.rect.width, c.corner);
    EXPECT_FLOAT_EQ(first.rect.height, std::min(8 * c.scale, c.rect.height / 2));
    // The corner shows the picture's corner; the last piece its opposite corner.
    EXPECT_FLOAT_EQ(first.uv.x, 0);
    EXPECT_FLOAT_EQ(first.uv.width, 0.25f);
    EXPECT_FLOAT_EQ(pieces.back().uv.x + pieces.back().uv.width, 1);
    EXPECT_FLOAT_EQ(pieces.back().uv.y + pieces.back().uv.height, 1);
  }
}

TEST(NineSliceTest, UnevenBordersAndBordersBeyondThePicture) {
  // Left 4, bottom 0, right 12, top 2 of a 16 x 8 picture, over 100 x 40: three columns, two rows.
  std::vector<SlicePiece> pieces = NineSlice::Pieces({0, 0, 100, 40}, {16, 8}, {4, 0, 12, 2}, 1);
  ASSERT_EQ(pieces.size(), 6u);
  EXPECT_FLOAT_EQ(pieces[0].rect.width, 4);
  EXPECT_FLOAT_EQ(pieces[0].rect.height, 38);
  EXPECT_FLOAT_EQ(pieces[1].uv.width, 0) << "the middle column of a picture its borders fill";
  EXPECT_FLOAT_EQ(pieces[2].rect.width, 12);
  // A border wider than the picture is cut to it: nothing reads outside 0..1.
  pieces = NineSlice::Pieces({0, 0, 100, 100}, {10, 10}, {50, 50, 50, 50}, 1);
  for (const SlicePiece& p : pieces) {
    EXPECT_GE(p.uv.x, 0);
    EXPECT_LE(p.uv.x + p.uv.width, 1.0001f);
  }
  EXPECT_NEAR(Area(pieces), 100 * 100, 0.01f);
  EXPECT_TRUE(NineSlice::Pieces({0, 0, 0, 10}, {10, 10}, {1, 1, 1, 1}, 1).empty());
  EXPECT_TRUE(NineSlice::Pieces({0, 0, 10, 10}, {0, 10}, {1, 1, 1, 1}, 1).empty());
}

TEST(NineSliceTest, BorderFilesReadFourNumbers) {
  struct Case {
    const char* text;
    std::optional<SpriteBorder> border;
  };
  const Case cases[] = {
      {"8 8 8 8", SpriteBorder{8, 8, 8, 8}},
      {"# left bottom right top\n4 2.5\t6 0\n", SpriteBorder{4, 2.5f, 6, 0}},
      {"1 2 3 4 # the panel\n", SpriteBorder{1, 2, 3, 4}},
      {"1 2 3", std::nullopt},
      {"1 2 3 4 5", std::nullopt},
      {"1 -2 3 4", std::nullopt},
      {"1 2px 3 4", std::nullopt},
      {"", std::nullopt},
      {"nan 1 1 1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<SpriteBorder> read = SpriteBorder::Parse(c.text);
    ASSERT_EQ(read.has_value(), c.border.has_value());
    if (!read) continue;
    EXPECT_FLOAT_EQ(read->left, c.border->left);
    EXPECT_FLOAT_EQ(read->bottom, c.border->bottom);
    EXPECT_FLOAT_EQ(read->right, c.border->right);
    EXPECT_FLOAT_EQ(read->top, c.border->top);
  }
}

}  // namespace
}  // namespace Engine
