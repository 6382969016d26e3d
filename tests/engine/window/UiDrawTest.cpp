#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/window/PngFile.h"
#include "engine/window/TextRaster.h"
#include "engine/window/WindowedLoop.h"
#include "support/WindowTestWorld.h"

namespace Engine {
namespace {

// A black screen with one canvas: a blue button of 120 x 40 at the centre, its white label
// filling it, left-aligned.
class UiDrawTest : public ::testing::Test {
 protected:
  UiDrawTest() {
    World& world = w.World();
    canvas = GameObject::Create(world, "Canvas");
    canvas->AddComponent<Canvas>();
    button = Element("Button", canvas, {0, 0}, {120, 40});
    button->AddComponent<Image>()->color = {0, 0, 1, 1};
    clicked = 0;
    button->AddComponent<Button>()->onClick.Add([this] { ++clicked; });
    GameObject* labelObject = Element("Label", button, {0, 0}, {120, 40});
    label = labelObject->AddComponent<Text>();
    label->text = "Go";
    label->fontSize = 24;
    label->color = {1, 1, 1, 1};
    label->alignment = TextAnchor::MiddleLeft;
    label->raycastTarget = false;
  }

  GameObject* Element(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(w.World(), name);
    go->GetTransform().SetParent(&parent->GetTransform(), false);
    RectTransform& r = RectTransform::Ensure(*go);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(pos);
    return go;
  }

  // A left click's press and release at a window pixel (rows from the top), for the next frame.
  bool PushClick(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event click{};
      click.type = type;
      click.button.button = SDL_BUTTON_LEFT;
      click.button.x = x;
      click.button.y = y;
      click.button.windowID = w.Window().Id();
      if (SDL_PushEvent(&click) != 1) return false;
    }
    return true;
  }

  // Pixels of the label's white text within x0..x1 on the rows of the button.
  int WhitePixels(int x0, int x1) {
    int n = 0;
    for (int y = 100; y < 140; ++y)
      for (int x = x0; x < x1; ++x) {
        const auto p = w.Pixel(x, y);
        if (p.r > 128 && p.g > 128) ++n;
      }
    return n;
  }

  TestSupport::WindowTestWorld w;
  GameObject* canvas = nullptr;
  GameObject* button = nullptr;
  Text* label = nullptr;
  int clicked = 0;
};

TEST_F(UiDrawTest, ButtonAndItsLabelDrawInsideTheirRectangles) {
  w.Frame();
  // The button spans x 100..220, y 100..140; the label is on its left half.
  // Blue under the button's normal tint.
  const auto inside = w.Pixel(210, 105);
  EXPECT_GT(inside.b, 230);
  EXPECT_EQ(inside.r, 0);
  EXPECT_GT(WhitePixels(100, 160), 20) << "the label's glyphs are drawn";
  EXPECT_EQ(WhitePixels(160, 220), 0) << "a short left-aligned label leaves the right half bare";
  const auto outside = w.Pixel(50, 120);
  EXPECT_EQ(outside.b, 0) << "nothing is drawn beside the button";
  for (int x = 0; x < 320; ++x) {
    EXPECT_LT(w.Pixel(x, 90).r, 128);
    EXPECT_LT(w.Pixel(x, 150).r, 128);
  }
}

TEST_F(UiDrawTest, RightToLeftLabelIsLaidOutFromTheRight) {
  label->text = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";  // Hebrew, in display order
  w.Frame();
  EXPECT_EQ(WhitePixels(100, 160), 0);
  EXPECT_GT(WhitePixels(160, 220), 20);
}

TEST_F(UiDrawTest, ColourTagsCanvasGroupsAndScrollMasks) {
  label->text = "<color=#FF0000>Go</color>";
  canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
  w.Frame();
  // Half the blue over black; the red glyphs at half strength.
  EXPECT_NEAR(w.Pixel(210, 105).b, 125, 8);  // the tint may still be fading in
  int red = 0;
  for (int y = 100; y < 140; ++y)
    for (int x = 100; x < 160; ++x)
      if (w.Pixel(x, y).r > 100 && w.Pixel(x, y).g < 20) ++red;
  EXPECT_GT(red, 10);

  // Inside a scroll view whose viewport covers only the button's left half, the right half is cut.
  canvas->GetComponent<CanvasGroup>()->alpha = 1;
  GameObject* view = Element("View", canvas, {-30, 0}, {60, 40});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->viewport = &RectTransform::Ensure(*view);
  button->GetTransform().SetParent(&view->GetTransform(), false);
  RectTransform::Ensure(*button).SetAnchoredPosition({30, 0});
  w.Frame();
  EXPECT_GT(w.Pixel(150, 105).b, 230);
  EXPECT_EQ(w.Pixel(210, 105).b, 0);
}

// Colour tags by name or by hex, as the game's texts write them; an unknown name stays text.
TEST(TextRasterTags, ColourTagsTakeNamesAndHex) {
  struct Case {
    const char* text;
    std::vector<Color32> colours;
    const char* shown;
  };
  const Color32 white(255, 255, 255, 255);
  const Case cases[] = {
      {"<color=red>0/50</color>", {Color32(255, 0, 0, 255)}, "0/50"},
      {"a<color=orange>b</color>c", {white, Color32(255, 165, 0, 255), white}, "abc"},
      {"<color=#800080ff>(1)</color>", {Color32(128, 0, 128, 255)}, "(1)"},
      {"<color=reddish>x</color>", {white}, "<color=reddish>x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<ColoredRun> runs = TextRaster::ParseColorTags(c.text, Color::white, true);
    std::string shown;
    std::vector<Color32> colours;
    for (const ColoredRun& run : runs) {
      shown += run.text;
      colours.push_back(Color32(run.color));
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(colours, c.colours);
  }
}

// A label longer than its box wraps inside the box's width; set to overflow it runs past it.
TEST_F(UiDrawTest, ALongLabelWrapsInsideItsBox) {
  label->text = "Go far and away now";
  auto rightOfTheBox = [&] {
    int n = 0;
    for (int y = 40; y < 200; ++y)
      for (int x = 222; x < 320; ++x)
        if (w.Pixel(x, y).r > 128 && w.Pixel(x, y).g > 128) ++n;
    return n;
  };
  auto rowsLit = [&] {
    int rows = 0;
    for (int y = 40; y < 200; ++y) {
      bool lit = false;
      for (int x = 100; x < 220 && !lit; ++x) lit = w.Pixel(x, y).r > 128 && w.Pixel(x, y).g > 128;
      rows += lit ? 1 : 0;
    }
    return rows;
  };
  w.Frame();
  EXPECT_EQ(rightOfTheBox(), 0);
  const int wrappedRows = rowsLit();
  label->horizontalOverflow = HorizontalWrapMode::Overflow;
  w.Frame();
  EXPECT_GT(rightOfTheBox(), 20) << "one line runs on past the box";
  EXPECT_GT(wrappedRows, rowsLit() + 20) << "the wrapped label takes more lines";
}

TEST_F(UiDrawTest, RadialFillsShowTheSweptPartOnly) {
  label->text = "";
  auto* image = button->GetComponent<Image>();
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Radial360;
  image->fillOrigin = 0;  // from the bottom, clockwise: the left half first
  image->SetFillAmount(0.5f);
  w.Frame();
  EXPECT_GT(w.Pixel(130, 110).b, 230);
  EXPECT_GT(w.Pixel(130, 130).b, 230);
  EXPECT_EQ(w.Pixel(190, 110).b, 0);
  EXPECT_EQ(w.Pixel(190, 130).b, 0);
  image->SetFillAmount(1);
  w.Frame();
  EXPECT_GT(w.Pixel(190, 110).b, 230);
}

TEST_F(UiDrawTest, SyntheticEventsReachInputAndTheEventSystem) {
  World& world = w.World();
  Input& input = Input::Of(world);
  input.AddAction("Accelerate", InputActionType::Button);
  w.Events().Keyboard().BindKey(KeyCode::W, "Accelerate");
  w.Frame();
  EXPECT_FALSE(input.GetButton("Accelerate"));

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_w;
  key.key.windowID = w.Window().Id();
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  w.Frame();
  EXPECT_TRUE(input.GetButton("Accelerate"));

  // A click at the button's centre: window pixels run from the top.
  ASSERT_TRUE(PushClick(160, 240 - 120));
  w.Frame();
  EXPECT_EQ(clicked, 1);

  // A click beside it does nothing.
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event click{};
    click.type = type;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 20;
    click.button.y = 20;
    ASSERT_EQ(SDL_PushEvent(&click), 1);
  }
  w.Frame();
  EXPECT_EQ(clicked, 1);
}

TEST_F(UiDrawTest, ResizeChangesTheScreenTheUiLaysOutAgainst) {
  w.Frame();
  w.Window().SetSize(400, 300);
  // The window manager's answer arrives as events; a few frames let it through.
  for (int i = 0; i < 50 && Screen::Of(w.World()).Width() != 400; ++i) {
    SDL_PumpEvents();
    w.Frame();
  }
  EXPECT_EQ(Screen::Of(w.World()).Width(), 400);
  EXPECT_EQ(Screen::Of(w.World()).Height(), 300);
  const Rect r = RectTransform::Ensure(*button).ScreenRect();
  EXPECT_FLOAT_EQ(r.x, 140);  // still centred
  EXPECT_FLOAT_EQ(r.y, 130);
  EXPECT_GT(w.Pixel(200, 150).b, 230);
}

TEST_F(UiDrawTest, HigherSortingOrderDrawsOnTopWhateverTheCreationOrder) {
  canvas->GetComponent<Canvas>()->sortingOrder = 5;
  GameObject* under = GameObject::Create(w.World(), "Under");
  under->AddComponent<Canvas>()->sortingOrder = 1;
  GameObject* red = Element("Red", under, {0, 0}, {320, 240});
  red->AddComponent<Image>()->color = {1, 0, 0, 1};
  w.Frame();
  EXPECT_GT(w.Pixel(210, 105).b, 230) << "the button's canvas is above";
  EXPECT_EQ(w.Pixel(20, 20).r, 255) << "the red canvas covers the rest";

  under->GetComponent<Canvas>()->sortingOrder = 9;
  w.Frame();
  EXPECT_EQ(w.Pixel(210, 105).r, 255);
  EXPECT_EQ(w.Pixel(210, 105).b, 0);
}

// A name typed as a keyboard types it (each key down, its character, key up) into a grey field
// reaches the field once and is drawn in it, with a blinking caret after the last letter.
TEST_F(UiDrawTest, TypedTextIsDrawnInItsFieldWithItsCaret) {
  button->SetActive(false);
  GameObject* fieldObject = Element("Name", canvas, {0, -60}, {200, 40});
  fieldObject->AddComponent<Image>()->color = {0.5f, 0.5f, 0.5f, 1};
  auto* field = fieldObject->AddComponent<InputField>();
  GameObject* textObject = Element("Text", fieldObject, {0, 0}, {180, 40});
  auto* shown = textObject->AddComponent<Text>();
  shown->fontSize = 24;
  shown->color = {1, 1, 1, 1};
  shown->alignment = TextAnchor::MiddleLeft;
  shown->raycastTarget = false;
  // The field spans x 60..260 and y 40..80 from the bottom; its text starts at x 70.
  auto light = [&](int x0, int x1) {
    int n = 0;
    for (int y = 42; y < 78; ++y)
      for (int x = x0; x < x1; ++x)
        if (w.Pixel(x, y).r > 200) ++n;
    return n;
  };
  w.Frame();
  EXPECT_EQ(light(60, 260), 0) << "an empty field is its grey alone";

  ASSERT_TRUE(PushClick(160, 240 - 60));
  w.Frame();
  ASSERT_TRUE(field->IsFocused());
  EXPECT_GT(light(68, 74), 0) << "the caret stands where the text will start";

  const std::pair<SDL_Keycode, const char*> keys[] = {
      {SDLK_r, "R"}, {SDLK_a, "a"}, {SDLK_c, "c"}, {SDLK_e, "e"}, {SDLK_r, "r"}};
  for (const auto& [sym, letter] : keys) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = sym;
    down.key.windowID = w.Window().Id();
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    typed.text.windowID = w.Window().Id();
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", letter);
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    for (SDL_Event* e : {&down, &typed, &up}) ASSERT_EQ(SDL_PushEvent(e), 1);
    w.Frame();
  }
  EXPECT_EQ(field->GetText(), "Racer");
  EXPECT_EQ(shown->text, "Racer");
  const int withCaret = light(60, 260);
  EXPECT_GT(withCaret, 60) << "the letters are drawn over the grey";
  int caretColumn = 0;
  for (int x = 259; x > 60 && !caretColumn; --x)
    if (w.Pixel(x, 60).r > 200 && w.Pixel(x, 50).r > 200 && w.Pixel(x, 70).r > 200) caretColumn = x;
  EXPECT_GT(caretColumn, 120) << "a bar the height of the line stands after the last letter";

  // Half a second on the caret is hidden; the letters stay.
  for (int i = 0; i < 30; ++i) w.Frame();
  const int withoutCaret = light(60, 260);
  EXPECT_LT(withoutCaret, withCaret);
  EXPECT_GT(withoutCaret, 60);
}

TEST(UiPictureTest, RawImagesShowPicturesFromTheContentFolder) {
  const TempFolder folder;
  const std::filesystem::path& root = folder.Path();
  std::filesystem::create_directories(root / "pictures");
  // Two by one: green on the left, white on the right.
  ASSERT_TRUE(PngFile::Write(root / "pictures" / "flag.png", 2, 1, {0, 255, 0, 255, 255, 255, 255, 255}));
  TestSupport::WindowTestWorld w(320, 240, root.string());
  GameObject* canvas = GameObject::Create(w.World(), "Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* go = GameObject::Create(w.World(), "Flag");
  go->GetTransform().SetParent(&canvas->GetTransform(), false);
  RectTransform::Ensure(*go).SetSizeDelta({200, 100});
  auto* picture = go->AddComponent<RawImage>();
  picture->texture = "pictures/flag.png";
  w.Frame();
  const auto left = w.Pixel(110, 120), right = w.Pixel(210, 120);  // the two texels' centres
  EXPECT_EQ(left.g, 255);
  EXPECT_LT(left.r, 10);
  EXPECT_GE(right.r, 250);
  EXPECT_EQ(w.Pixel(20, 120).g, 0) << "nothing outside the picture's rectangle";

  // A name that leaves the content folder is refused and draws plain white.
  picture->texture = "../" + root.filename().string() + "/pictures/flag.png";
  w.Frame();
  EXPECT_EQ(w.Pixel(110, 120).r, 255);
}

TEST(WindowEventsTest, CloseRequestEndsThePump) {
  TestSupport::WindowTestWorld w;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_FALSE(w.Events().Pump());
  EXPECT_TRUE(w.Events().CloseRequested());
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(WindowedLoopTest, RunsItsFramesAndEndsOnACloseRequest) {
  TestSupport::WindowTestWorld w;
  int closed = 0;
  EXPECT_EQ(WindowedLoop::Run(w.World(), w.Window(), ROADHAVEN_TEST_DATA, 3, [&] { ++closed; }), 3);
  EXPECT_EQ(w.World().GetTime().frameCount, 3);
  EXPECT_EQ(closed, 1);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_EQ(WindowedLoop::Run(w.World(), w.Window(), ROADHAVEN_TEST_DATA, -1, [&] { ++closed; }), 0);
  EXPECT_EQ(closed, 2) << "closing runs the close hook (the quit's save)";
}

// A loop given a fixed frame time steps exactly that much game time a frame, however long the
// frame took, and lets the drawn frame be read before it is shown.
TEST(WindowedLoopTest, AFixedFrameTimeStepsTheSameEachFrame) {
  TestSupport::WindowTestWorld w;
  WindowedLoop loop(w.World(), w.Window(), ROADHAVEN_TEST_DATA);
  loop.SetFixedFrameSeconds(0.02f);
  int readBeforeSwap = 0;
  loop.SetBeforeSwap([&] { ++readBeforeSwap; });
  for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(loop.Frame());
  EXPECT_EQ(loop.Frames(), 5);
  EXPECT_NEAR(w.World().GetTime().time, 0.1, 1e-5);
  EXPECT_EQ(w.World().GetTime().fixedStepCount, 5);
  EXPECT_EQ(readBeforeSwap, 5);
}

}  // namespace
}  // namespace Engine
