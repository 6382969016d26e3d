/*
 * Checks UI widgets and their helpers; the tests share no state, and those that need a world build
 * their own. A typical widget test lays out a canvas and a few elements, adds a listener that
 * writes into a local list, and changes the widget from code or through UiDriver. It then compares
 * the list as well as the final value, so an event raised too often or in the wrong order shows
 * up. The text field's character rules are run from a table of content types.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScreen.h"
#include "engine/core/ChangeWatch.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TermLookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiDriver.h"

namespace Engine {
namespace {
using UiTest::Element;

TEST(RectTransform, EnsureAddsOneAndFindsItBehindOtherComponents) {
  World world;
  GameObject* go = GameObject::Create(world, "Label");
  go->AddComponent<Image>();  // wakes and ensures the first one
  // A second graphic must reuse the rectangle the Image brought; with two on the object, the
  // element's size would depend on which one was read.
  go->AddComponent<Text>();
  RectTransform& first = RectTransform::Ensure(*go);
  EXPECT_EQ(&RectTransform::Ensure(*go), &first);
  EXPECT_EQ(go->GetComponents<RectTransform>().size(), 1u);
  EXPECT_EQ(go->GetComponent<RectTransform>(), &first);
}

// A canvas tells its watches of every change of its enabled flag, whether or not its object is
// active, and of nothing else; it lets them go when it is destroyed.
TEST(Canvas, WatchesHearEveryEnabledChangeAndAreLetGoAtTheEnd) {
  struct Counter final : ChangeWatch {
    int told = 0;
    void Changed() override { ++told; }
  };
  World world;
  GameObject* go = GameObject::Create(world, "Plate");
  auto* canvas = go->AddComponent<Canvas>();
  Counter watch;
  canvas->WatchLife(watch);
  struct Row {
    bool active;
    bool enabled;
    int told;  // in all, after the row
  };
  const std::vector<Row> rows = {
      {true, false, 1}, {true, false, 1}, {true, true, 2}, {false, false, 3}, {false, false, 3}, {false, true, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.active << row.enabled);
    // The active state goes first, so the flag changes while the object is in the state the row
    // names. Row 4 both deactivates the object and clears the flag, yet counts once, 2 to 3:
    // deactivating adds nothing.
    go->SetActive(row.active);
    canvas->SetEnabled(row.enabled);
    EXPECT_EQ(watch.told, row.told);
  }
  go->SetActive(true);
  EXPECT_EQ(watch.told, 4);  // waking the object changes no flag
  // Without this, the check after the destruction would also pass for a watch that was never
  // attached.
  ASSERT_TRUE(watch.Attached());
  world.DestroyImmediate(go);
  EXPECT_FALSE(watch.Attached());
  EXPECT_EQ(watch.told, 4);
}

TEST(RectTransform, AnchorsPivotAndScreenRect) {
  World world;
  GameObject* root = UiTest::RootCanvas(world, "Root");
  EXPECT_EQ(RectTransform::Ensure(*root).ScreenRect(), Rect(0, 0, 1920, 1080));
  // Anchored to the top-right corner, pivot at its own top right, 10 px in from both edges.
  GameObject* badge = Element(world, "Badge", root, {-10, -10}, {100, 50});
  RectTransform& r = RectTransform::Ensure(*badge);
  r.SetAnchors({1, 1}, {1, 1});
  r.SetPivot({1, 1});
  r.SetAnchoredPosition({-10, -10});
  // The offset runs from the anchor to the pivot, here the rectangle's top right: x = 1920 - 10 -
  // 100 = 1810 and y = 1080 - 10 - 50 = 1020.
  EXPECT_EQ(r.ScreenRect(), Rect(1810, 1020, 100, 50));
  // A stretched child fills its parent less its size delta.
  GameObject* fill = Element(world, "Fill", badge, {0, 0}, {-20, -20});
  RectTransform& f = RectTransform::Ensure(*fill);
  f.SetAnchors({0, 0}, {1, 1});
  // 20 less each way, split evenly between opposite sides: 1810 + 10, 1020 + 10, 100 - 20 and 50 -
  // 20.
  EXPECT_EQ(f.ScreenRect(), Rect(1820, 1030, 80, 30));
  // The screen grows: the badge stays in its corner.
  Screen::Of(world).SetResolution(1280, 720);
  // 1280 - 10 - 100 and 720 - 10 - 50; nothing is set on the badge in between, so its rectangle
  // follows the resolution by itself.
  EXPECT_EQ(r.ScreenRect(), Rect(1170, 660, 100, 50));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, {1200, 700}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {1169, 700}));
  // Moving the transform (a drag) moves the rectangle.
  badge->GetTransform().SetPosition({100, 100, 0});
  // The position places the pivot, still the top right corner, so x = 100 - 100 and y = 100 - 50.
  EXPECT_EQ(r.ScreenRect(), Rect(0, 50, 100, 50));
}

TEST(Toggle, GroupKeepsOneOnAndRaisesChanges) {
  World world;
  GameObject* root = UiTest::RootCanvas(world, "Root");
  auto* group = root->AddComponent<ToggleGroup>();
  std::vector<std::string> seen;
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    GameObject* go = Element(world, "T" + std::to_string(i), root, {static_cast<float>(i) * 100, 0}, {50, 50});
    go->AddComponent<Image>();
    auto* t = go->AddComponent<Toggle>();
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    t->onValueChanged.Add([&seen, i](bool on) { seen.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  UiDriver ui{world};
  EXPECT_TRUE(ui.IsOn("Root/T0"));
  ui.Toggle("Root/T2");
  // The toggle that gives way is told before the one that takes over, so 0- comes first.
  EXPECT_EQ(seen, (std::vector<std::string>{"0-", "2+"}));
  EXPECT_FALSE(ui.IsOn("Root/T0"));
  ui.Toggle("Root/T2");  // the last one on stays on
  EXPECT_TRUE(ui.IsOn("Root/T2"));
  group->allowSwitchOff = true;
  ui.Toggle("Root/T2");
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(Slider, ValueChangedAlsoFromCodeAndKeptInRange) {
  World world;
  GameObject* root = UiTest::RootCanvas(world, "Root");
  auto* s = Element(world, "S", root, {0, 0}, {200, 20})->AddComponent<Slider>();
  std::vector<float> seen;
  s->onValueChanged.Add([&](float v) { seen.push_back(v); });
  s->SetMinValue(-40);
  s->SetMaxValue(0);
  s->SetValue(-15);
  s->SetValue(5);  // clamped to 0
  s->SetValue(0);  // unchanged: no event
  s->SetValueWithoutNotify(-25);
  s->SetWholeNumbers(true);
  s->SetValue(-2.6f);  // rounded
  // Setting the range, the silent -25 and the switch to whole numbers leave no entry; -25 is whole
  // already. The three entries come from -15, from 5 cut to 0, and from -2.6 rounded to -3.
  EXPECT_EQ(seen, (std::vector<float>{-15, 0, -3}));
  // (-3 + 40) / (0 + 40): the distance from the minimum over the length of the range.
  EXPECT_FLOAT_EQ(s->NormalizedValue(), 37.0f / 40.0f);
}

TEST(Dropdown, PickOptionShowsCaptionAndRaisesChange) {
  World world;
  GameObject* root = UiTest::RootCanvas(world, "Root");
  GameObject* go = Element(world, "Quality", root, {0, 0}, {200, 40});
  go->AddComponent<Image>();
  auto* d = go->AddComponent<Dropdown>();
  auto* caption = Element(world, "Label", go, {0, 0}, {200, 40})->AddComponent<Text>();
  caption->raycastTarget = false;
  d->captionText = caption;
  d->AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
  std::vector<int32_t> seen;
  d->onValueChanged.Add([&](int32_t v) { seen.push_back(v); });
  UiDriver ui{world};
  EXPECT_EQ(ui.ReadText("Root/Quality"), "Low");
  EXPECT_TRUE(ui.PickOption("Root/Quality", "High"));
  EXPECT_EQ(ui.DropdownValue("Root/Quality"), 2);
  EXPECT_EQ(ui.ReadText("Root/Quality"), "High");
  EXPECT_FALSE(d->IsExpanded());
  // 7 is cut to 2, the last index, which is already the value, so no event follows and seen goes
  // from 2 straight to 1.
  d->SetValue(7);  // kept within the options
  EXPECT_EQ(d->Value(), 2);
  d->SetValue(1);
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 1}));
}

struct ValidationCase {
  InputContentType type;
  const char* typed;
  const char* expected;
};

class InputFieldTypes : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(InputFieldTypes, TypedCharactersFollowTheContentType) {
  World world;
  GameObject* root = UiTest::RootCanvas(world, "Root");
  auto* f = Element(world, "F", root, {0, 0}, {200, 40})->AddComponent<InputField>();
  f->SetContentType(GetParam().type);
  f->ActivateInputField();
  f->Append(GetParam().typed);
  EXPECT_EQ(f->GetText(), GetParam().expected);
}

// Refused characters vanish and the rest close up. The integer type takes - only in front; the
// decimal one takes a single dot, so 3.1.4a gives 3.14; Pin takes no sign at all. Name drops
// leading spaces, cuts a run of spaces to one and capitalises each word, though not the n after
// the apostrophe. The address loses its leading @ and the second of two dots in a row.
INSTANTIATE_TEST_SUITE_P(Cases, InputFieldTypes,
                         ::testing::Values(ValidationCase{InputContentType::Standard, "Hi 5!", "Hi 5!"},
                                           ValidationCase{InputContentType::IntegerNumber, "-12-3.4", "-1234"},
                                           ValidationCase{InputContentType::DecimalNumber, "3.1.4a", "3.14"},
                                           ValidationCase{InputContentType::Pin, "-1a2", "12"},
                                           ValidationCase{InputContentType::Alphanumeric, "ab_C9!", "abC9"},
                                           ValidationCase{InputContentType::Name, "  ann  o'neil", "Ann O'neil"},
                                           ValidationCase{InputContentType::EmailAddress, "@a..b@c.d", "a.b@c.d"},
                                           ValidationCase{InputContentType::Password, "pa ss", "pa ss"}));

TEST(InputField, CaretSelectionAndEscape) {
  World world;
  GameObject* root = UiTest::RootCanvas(world, "Root");
  auto* f = Element(world, "F", root, {0, 0}, {200, 40})->AddComponent<InputField>();
  f->SetText("hello");
  f->ActivateInputField();  // selects all: typing replaces
  f->Append("w");
  EXPECT_EQ(f->GetText(), "w");
  // False moves the caret without selecting, so a goes in before the w: aw, then awz once z is
  // typed at the end.
  f->MoveTextStart(false);
  f->Append("a");
  f->MoveTextEnd(false);
  f->Append("z");
  EXPECT_EQ(f->GetText(), "awz");
  EXPECT_EQ(f->CaretPosition(), 3);
  f->MoveTextStart(true);  // extends the selection over everything
  EXPECT_EQ(f->SelectionAnchorPosition(), 3);
  EXPECT_EQ(f->SelectionFocusPosition(), 0);
  f->ProcessKey(KeyCode::Escape);  // back to the text at activation
  EXPECT_EQ(f->GetText(), "hello");
  EXPECT_TRUE(f->WasCanceled());
  EXPECT_FALSE(f->IsFocused());
}

// A field laid out with a Text child and no text component named shows what is typed there
// (masked for a password), so a player sees the name being typed.
TEST(InputField, ShowsTheTypedTextInItsChildText) {
  World world;
  GameObject* root = UiTest::RootCanvas(world, "Root");
  GameObject* field = Element(world, "F", root, {0, 0}, {200, 40});
  // A child named by no one: textComponent is left unset, so the field has to find this Text
  // itself.
  auto* label = Element(world, "Text", field, {0, 0}, {180, 40})->AddComponent<Text>();
  auto* f = field->AddComponent<InputField>();
  f->ActivateInputField();
  f->Append("Racer");
  EXPECT_EQ(label->text, "Racer");
  f->SetInputType(InputType::Password);
  f->Append("!");
  // Six stars for Racer!, so the mask also covers what was typed before the type changed.
  EXPECT_EQ(label->text, "******");
}

TEST(LocalizedText, WritesTheTermsTranslationAndFollowsLanguageChanges) {
  World world;
  GameObject* go = Element(world, "Title", UiTest::RootCanvas(world, "Root"), {0, 0}, {100, 20});
  auto* text = go->AddComponent<Text>();
  auto* loc = go->AddComponent<LocalizedText>();
  loc->SetTerm("UI_PLAY");
  EXPECT_EQ(text->text, "UI_PLAY");  // no translation yet
  const uint64_t untranslated = TermLookup::Of(world).Revision();
  std::string language = "en";
  // Setting the lookup refreshes the text at once. The lookup reads language by reference, but
  // changing that string alone tells nobody; the later refresh comes from invoking
  // languageChanged.
  TermLookup::Of(world).SetLookup([&](std::string_view term) -> std::optional<std::string> {
    if (term != "UI_PLAY") return std::nullopt;
    return language == "en" ? "Play" : "Spielen";
  });
  EXPECT_EQ(text->text, "Play");
  const uint64_t english = TermLookup::Of(world).Revision();
  language = "de";
  TermLookup::Of(world).languageChanged.Invoke();
  EXPECT_EQ(text->text, "Spielen");
  EXPECT_EQ(loc->Term(), "UI_PLAY");
  // A text made from translations tells by the revision that it must be made again.
  EXPECT_NE(english, untranslated);
  EXPECT_NE(TermLookup::Of(world).Revision(), english);
}

TEST(Text, StripsOnlyKnownTags) {
  // a<b opens no known tag, so its < stays in the text, as does the <3 below.
  EXPECT_EQ(Text::StripTags("<color=#FF0000>5</color> <b>x</b> a<b"), "5 x a<b");
  EXPECT_EQ(Text::StripTags("<size=20>big</size> <3"), "big <3");
}

TEST(Image, FillAmountIsKeptInRange) {
  World world;
  auto* img = Element(world, "I", UiTest::RootCanvas(world, "Root"), {0, 0}, {10, 10})->AddComponent<Image>();
  // Values out of range are cut, not refused: 1.5 is stored as 1, and -0.1 then replaces that 1
  // with 0.
  img->SetFillAmount(1.5f);
  EXPECT_EQ(img->FillAmount(), 1.0f);
  img->SetFillAmount(-0.1f);
  EXPECT_EQ(img->FillAmount(), 0.0f);
}

}  // namespace
}  // namespace Engine
