/*
 * Copies a widget tree with Instantiate and checks where the references between its components
 * lead afterwards. A reference to something inside the copied tree has to point at the matching
 * part of the copy, and one to something outside has to stay as it was. Each test registers the UI
 * component types, builds a widget under a canvas, copies it beside the original, then compares
 * pointers. The tab row and the scroll view are also operated, to show that the original does not
 * move with the copy.
 */
#include <gtest/gtest.h>

#include "UiTestScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiComponentTypes.h"

namespace Engine {
namespace {
using UiTest::Element;

// Gives the T at path, or null if the path leads nowhere or the object there has no T. Paths start
// below root, so the same path names matching parts in the original and the copy.
template <class T>
T* Part(GameObject& root, const char* path) {
  Transform* t = root.GetTransform().Find(path);
  return t ? t->GetGameObject().GetComponent<T>() : nullptr;
}

TEST(WidgetCopy, TabRowCopyDrivesItsOwnToggles) {
  RegisterUiComponentTypes();
  World world;
  GameObject* canvas = UiTest::RootCanvas(world, "Root");
  GameObject* tabs = Element(world, "Tabs", canvas, {0, 0}, {300, 50});
  auto* group = tabs->AddComponent<ToggleGroup>();
  for (int i = 0; i < 2; ++i) {
    GameObject* go = Element(world, "T" + std::to_string(i), tabs, {static_cast<float>(i) * 100, 0}, {50, 50});
    auto* t = go->AddComponent<Toggle>();
    t->graphic = Element(world, "Check", go, {0, 0}, {20, 20})->AddComponent<Image>();
    // State first, group second, so the toggles join the group with just T0 on.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
  }
  GameObject* copy = Instantiate(*tabs, &canvas->GetTransform());
  auto* c0 = Part<Toggle>(*copy, "T0");
  auto* c1 = Part<Toggle>(*copy, "T1");
  ASSERT_TRUE(c0 && c1);
  EXPECT_EQ(c0->Group(), copy->GetComponent<ToggleGroup>());
  EXPECT_EQ(c1->Group(), copy->GetComponent<ToggleGroup>());
  EXPECT_EQ(c1->graphic.Get(), Part<Image>(*copy, "T1/Check"));
  EXPECT_TRUE(c0->IsOn());
  EXPECT_FALSE(c1->IsOn());

  c1->SetIsOn(true);  // the copy's group turns the copy's other tab off, and only that one
  EXPECT_FALSE(c0->IsOn());
  EXPECT_TRUE(Part<Toggle>(*tabs, "T0")->IsOn());
  // Had the copied toggles stayed with the original group, the copy of T1 would count here too and
  // make 2.
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
  // The check mark's drawn alpha follows its toggle: 0 when off, 1 when on.
  EXPECT_FLOAT_EQ(Part<Image>(*copy, "T0/Check")->DrawnColor().a, 0.0f);
  EXPECT_FLOAT_EQ(Part<Image>(*tabs, "T0/Check")->DrawnColor().a, 1.0f);
}

TEST(WidgetCopy, ScrollViewCopyMovesItsOwnContent) {
  RegisterUiComponentTypes();
  World world;
  GameObject* canvas = UiTest::RootCanvas(world, "Root");
  GameObject* view = Element(world, "View", canvas, {0, 0}, {200, 100});
  view->AddComponent<Image>();
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* viewport = Element(world, "Viewport", view, {0, 0}, {200, 100});
  GameObject* content = Element(world, "Content", viewport, {0, 0}, {200, 500});
  RectTransform& c = RectTransform::Ensure(*content);
  c.SetAnchors({0, 1}, {1, 1});
  c.SetPivot({0.5f, 1});
  // Across, the anchors now span the viewport, so the size delta is added to its width: 200 + 0 =
  // 200. The 200 given at creation would make it 400 wide. Down, the 500 stays a plain height, 400
  // more than the viewport shows.
  c.SetSizeDelta({0, 500});
  scroll->content = &c;
  scroll->viewport = &RectTransform::Ensure(*viewport);
  scroll->SetVerticalScrollbar(Element(world, "Bar", view, {150, 0}, {20, 100})->AddComponent<Scrollbar>());

  GameObject* copy = Instantiate(*view, &canvas->GetTransform());
  auto* s = copy->GetComponent<ScrollRect>();
  EXPECT_EQ(s->content.Get(), Part<RectTransform>(*copy, "Viewport/Content"));
  EXPECT_EQ(s->viewport.Get(), Part<RectTransform>(*copy, "Viewport"));
  EXPECT_EQ(s->VerticalScrollbar(), Part<Scrollbar>(*copy, "Bar"));
  EXPECT_EQ(s->HorizontalScrollbar(), nullptr);

  const Vector2 before = c.AnchoredPosition();
  s->VerticalScrollbar()->SetValue(0);  // the copy's bar scrolls the copy's content
  EXPECT_NEAR(s->VerticalNormalizedPosition(), 0.0f, 1e-4f);
  EXPECT_EQ(c.AnchoredPosition(), before);
  // The original still stands at its top, 1, while the copy went to its bottom, 0.
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST(WidgetCopy, ControlReferencesPointIntoTheCopyOrStay) {
  RegisterUiComponentTypes();
  World world;
  GameObject* canvas = UiTest::RootCanvas(world, "Root");
  Text* outsideText = Element(world, "Caption", canvas, {0, 0}, {10, 10})->AddComponent<Text>();
  GameObject* row = Element(world, "Row", canvas, {0, 0}, {300, 50});
  Image* bg = Element(world, "Bg", row, {0, 0}, {300, 50})->AddComponent<Image>();
  Text* label = Element(world, "Label", row, {0, 0}, {100, 20})->AddComponent<Text>();
  auto* button = row->AddComponent<Button>();
  button->targetGraphic = bg;
  GameObject* fill = Element(world, "Fill", row, {0, 0}, {10, 10});
  auto* slider = Element(world, "Slider", row, {0, 0}, {100, 10})->AddComponent<Slider>();
  slider->fillRect = &RectTransform::Ensure(*fill);
  auto* input = Element(world, "Input", row, {0, 0}, {100, 20})->AddComponent<InputField>();
  input->textComponent = label;
  // bg serves three controls at once, the button, the placeholder and the caption image; each
  // copied reference has to land on the same copied Bg.
  input->placeholder = bg;
  auto* dropdown = Element(world, "Choice", row, {0, 0}, {100, 20})->AddComponent<Dropdown>();
  dropdown->captionText = outsideText;  // outside the row: stays
  dropdown->captionImage = bg;
  auto* localized = row->AddComponent<LocalizedText>();
  localized->target = label;

  GameObject* copy = Instantiate(*row, &canvas->GetTransform());
  Image* copyBg = Part<Image>(*copy, "Bg");
  Text* copyLabel = Part<Text>(*copy, "Label");
  ASSERT_TRUE(copyBg && copyLabel);
  EXPECT_EQ(copy->GetComponent<Button>()->targetGraphic.Get(), copyBg);
  EXPECT_EQ(Part<Slider>(*copy, "Slider")->fillRect.Get(), Part<RectTransform>(*copy, "Fill"));
  auto* copyInput = Part<InputField>(*copy, "Input");
  EXPECT_EQ(copyInput->textComponent.Get(), copyLabel);
  EXPECT_EQ(copyInput->placeholder.Get(), copyBg);
  auto* copyDropdown = Part<Dropdown>(*copy, "Choice");
  // The caption is a child of the canvas, not of Row, so both dropdowns share it.
  EXPECT_EQ(copyDropdown->captionText.Get(), outsideText);
  EXPECT_EQ(copyDropdown->captionImage.Get(), copyBg);
  EXPECT_EQ(copy->GetComponent<LocalizedText>()->target.Get(), copyLabel);
}

}  // namespace
}  // namespace Engine
