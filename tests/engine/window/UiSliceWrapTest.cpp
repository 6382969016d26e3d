// Sliced images and wrapped lines as the window draws them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/PngFile.h"
#include "engine/window/TextRaster.h"
#include "support/WindowTestWorld.h"

namespace Engine {
namespace {

// Lines break at the space before the word that would run past the width; a word wider than
// the width keeps a line of its own; the text's own breaks and its colour tags stay.
TEST(UiPictureTest, LinesBreakAtTheSpaceBeforeTheEdge) {
  TextRaster raster;
  const auto face = TextRaster::DefaultFace();
  auto width = [&](const char* plain) { return raster.LineWidth(face, 20, plain); };
  ASSERT_GT(width("one two"), 0);
  struct Case {
    const char* text;
    int32_t maxWidth;
    const char* wrapped;
  };
  const Case cases[] = {
      {"one two three", width("one two"), "one two\nthree"},
      {"one two three", width("one two three"), "one two three"},
      {"one two three", 0, "one two three"},
      {"a unbreakablewordhere b", width("a b"), "a\nunbreakablewordhere\nb"},
      {"one two\nthree four five", width("three four"), "one two\nthree four\nfive"},
      {"<color=red>one</color> two", width("one"), "<color=red>one</color>\ntwo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(raster.Wrap(face, 20, c.text, true, c.maxWidth), c.wrapped);
  }
}

// A sliced sprite of 12 x 12 pixels: red corners of 4 x 4, blue edges, a green centre, its
// border file keeping 4 pixels on each side. Drawn small and large, and on a canvas scaled by
// two, its corners stay the border's size while plain drawing stretches them.
TEST(UiPictureTest, SlicedImagesKeepTheirCornersAtEverySize) {
  const TempFolder folder;  // of this run alone: other runs of the test may be drawing beside it
  const std::filesystem::path& root = folder.Path();
  std::filesystem::create_directories(root / "sprites");
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool edgeX = x < 4 || x >= 8, edgeY = y < 4 || y >= 8;
      const uint8_t r = edgeX && edgeY ? 255 : 0, g = !edgeX && !edgeY ? 255 : 0, b = edgeX != edgeY ? 255 : 0;
      rgba.insert(rgba.end(), {r, g, b, 255});
    }
  ASSERT_TRUE(PngFile::Write(root / "sprites" / "frame.png", 12, 12, rgba));
  {
    std::FILE* f = std::fopen((root / "sprites" / "frame.border").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("# left bottom right top\n4 4 4 4\n", f);
    std::fclose(f);
  }
  TestSupport::WindowTestWorld w(320, 240, root.string());
  GameObject* canvasObject = GameObject::Create(w.World(), "Canvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  GameObject* go = GameObject::Create(w.World(), "Frame");
  go->GetTransform().SetParent(&canvasObject->GetTransform(), false);
  RectTransform& rect = RectTransform::Ensure(*go);
  auto* image = go->AddComponent<Image>();
  image->sprite = "frame";
  image->type = ImageType::Sliced;
  auto red = [&](int x, int y) {
    const auto p = w.Pixel(x, y);
    return p.r > 200 && p.g < 60 && p.b < 60;
  };
  // How far red runs in from the left edge along the row one pixel above the bottom edge, and up
  // from the bottom edge along the column one pixel right of the left edge.
  auto corner = [&](const Rect& r) {
    int across = 0, up = 0;
    while (across < 100 && red(static_cast<int>(r.x) + across, static_cast<int>(r.y) + 1)) ++across;
    while (up < 100 && red(static_cast<int>(r.x) + 1, static_cast<int>(r.y) + up)) ++up;
    return std::pair{across, up};
  };
  struct Case {
    Vector2 size;
    float scale;
    int expected;
  };
  for (const Case& c : {Case{{40, 40}, 1, 4}, Case{{240, 160}, 1, 4}, Case{{240, 160}, 2, 8}}) {
    SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y << " at scale " << c.scale);
    canvas->scaleFactor = c.scale;
    rect.SetSizeDelta(c.size / c.scale);
    w.Frame();
    const Rect r = rect.ScreenRect();
    const auto [across, up] = corner(r);
    EXPECT_NEAR(across, c.expected, 1);
    EXPECT_NEAR(up, c.expected, 1);
    // The far corner is the same size; the centre is green, the edges between corners blue.
    EXPECT_TRUE(red(static_cast<int>(r.xMax()) - 2, static_cast<int>(r.yMax()) - 2));
    EXPECT_FALSE(red(static_cast<int>(r.xMax()) - c.expected - 3, static_cast<int>(r.yMax()) - 2));
    const auto centre = w.Pixel(static_cast<int>(r.center().x), static_cast<int>(r.center().y));
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.r, 60);
    const auto edge = w.Pixel(static_cast<int>(r.center().x), static_cast<int>(r.y) + 1);
    EXPECT_GT(edge.b, 200);
  }

  // Drawn plain, the same picture at the large size stretches its corners with it.
  canvas->scaleFactor = 1;
  image->type = ImageType::Simple;
  rect.SetSizeDelta({240, 160});
  w.Frame();
  EXPECT_GT(corner(rect.ScreenRect()).first, 60);
}

}  // namespace
}  // namespace Engine
