/*
 * Checks layout groups and scrolling by comparing exact screen rectangles with sums worked out by
 * hand. Elements are placed around the centre of the screen, and y grows upwards, so stacking from
 * the top means subtracting from the upper edge. Layouts run either on a forced canvas update or
 * with a world step, and positions are read only after that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScreen.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ListLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {
namespace {
using UiTest::Element;

TEST(LayoutGroup, VerticalListStacksActiveChildrenFromTheTop) {
  World world;
  GameObject* root = UiTest::RootCanvas(world, "Root");
  GameObject* list = Element(world, "List", root, {0, 0}, {300, 400});  // screen 810..1110 x 340..740
  auto* layout = list->AddComponent<VerticalLayoutGroup>();
  layout->padding = {10, 10, 20, 0};
  layout->spacing = 5;
  std::vector<GameObject*> rows;
  for (int i = 0; i < 4; ++i) rows.push_back(Element(world, "Row" + std::to_string(i), list, {0, 0}, {100, 50}));
  // An inactive row takes neither height nor spacing, so the fourth row follows directly on the
  // second.
  rows[2]->SetActive(false);
  rows[3]->AddComponent<LayoutElement>()->preferredHeight = 80;
  layout->childControlHeight = true;
  // With this off, the 190 units left over, 400 - 210, stay empty below the rows.
  layout->childForceExpandHeight = false;
  Canvas::ForceUpdateCanvases(world);
  // From the top edge 740, less 20 of padding and 50 of row, comes 670. The next row is at 670 - 5
  // - 50 = 615 and the last at 615 - 5 - 80 = 530. The x of 820 is 810 plus the left padding.
  EXPECT_EQ(RectTransform::Ensure(*rows[0]).ScreenRect(), Rect(820, 670, 100, 50));
  EXPECT_EQ(RectTransform::Ensure(*rows[1]).ScreenRect(), Rect(820, 615, 100, 50));
  EXPECT_EQ(RectTransform::Ensure(*rows[3]).ScreenRect(), Rect(820, 530, 100, 80));
  EXPECT_EQ(layout->PreferredSize(), Vector2(120, 20 + 50 + 5 + 50 + 5 + 80));
}

TEST(LayoutGroup, GridFillsRowsAndFitterSizesTheContent) {
  World world;
  GameObject* root = UiTest::RootCanvas(world, "Root");
  // The height of 10 is a placeholder that the fitter replaces, while the width of 230 decides the
  // columns: two cells need 210, three would need 320.
  GameObject* grid = Element(world, "Grid", root, {0, 0}, {230, 10});
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->cellSize = {100, 40};
  layout->spacing = {10, 10};
  auto* fitter = grid->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = FitMode::PreferredSize;
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Element(world, "C" + std::to_string(i), grid, {0, 0}, {1, 1}));
  world.Step(1.0f / 60);  // layouts also run after each frame
  RectTransform& g = RectTransform::Ensure(*grid);
  // Three rows of 40 and two gaps of 10 make 140; the width has no fit mode set and stays.
  EXPECT_EQ(g.Size(), Vector2(230, 140));  // two columns, three rows
  const Rect gr = g.ScreenRect();
  EXPECT_EQ(RectTransform::Ensure(*cells[1]).ScreenRect(), Rect(gr.x + 110, gr.yMax() - 40, 100, 40));
  // The fifth cell opens the third row: two steps of 50 down, then its own height of 40, gives 140
  // below the top.
  EXPECT_EQ(RectTransform::Ensure(*cells[4]).ScreenRect(), Rect(gr.x, gr.yMax() - 140, 100, 40));
}

TEST(ScrollRect, VerticalPositionZeroIsTheBottomAndTheBarDrivesIt) {
  World world;
  GameObject* root = UiTest::RootCanvas(world, "Root");
  GameObject* view = Element(world, "View", root, {0, 0}, {200, 100});
  view->AddComponent<Image>();
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = Element(world, "Content", view, {0, 0}, {200, 500});
  RectTransform& c = RectTransform::Ensure(*content);
  // Both anchors lie on the view's top edge and span its width. A size delta of {0, 500} therefore
  // means as wide as the view and 500 high.
  c.SetAnchors({0, 1}, {1, 1});
  c.SetPivot({0.5f, 1});
  c.SetSizeDelta({0, 500});
  c.SetAnchoredPosition({0, 0});  // top of the content at the top of the view
  scroll->content = &c;
  auto* bar = Element(world, "Bar", root, {150, 0}, {20, 100})->AddComponent<Scrollbar>();
  scroll->SetVerticalScrollbar(bar);
  std::vector<Vector2> seen;
  scroll->onValueChanged.Add([&](Vector2 v) { seen.push_back(v); });

  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
  EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
  // The handle shows the visible share: 100 of 500.
  EXPECT_FLOAT_EQ(bar->Size(), 0.2f);
  scroll->SetVerticalNormalizedPosition(0);  // bottom: the content's bottom meets the view's
  EXPECT_FLOAT_EQ(c.ScreenRect().yMin(), RectTransform::Ensure(*view).ScreenRect().yMin());
  EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
  bar->SetValue(0.5f);  // from code, as a chat window moves its bar
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
  // One notice for each of the two changes. The scroll view and its bar update each other, and
  // that must not raise a second notice for the same move.
  EXPECT_EQ(seen.size(), 2u);
  scroll->SetVerticalNormalizedPosition(3);  // kept in range
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

}  // namespace
}  // namespace Engine
