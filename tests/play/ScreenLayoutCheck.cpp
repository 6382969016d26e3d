#include "play/ScreenLayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/PngImage.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/window/TextRaster.h"

namespace Testing {
namespace {

using Engine::GameObject;
using Engine::Rect;

// Half a pixel either way is rounding, not a fault.
constexpr float kSlack = 0.5f;
// Below this many pixels a label is hard to read on a screen at arm's length.
constexpr int32_t kSmallestReadable = 12;
// A text and the panel right behind it differ at least this much in lightness (the ratio of
// their relative luminances, each plus 0.05). Short labels on lamps read at it; the turn lamps'
// dark amber leaves no label colour more than 2.65 there that also reads on the lit amber.
constexpr float kLeastContrast = 2.5f;
// A panel at least this opaque is what the eye sees behind its text.
constexpr float kOpaque = 0.9f;

struct Element {
  GameObject* go = nullptr;
  Rect rect;  // on the screen, cut by the scroll views that hold it
  float scale = 1;
};

// Where `go` is drawn among its root canvas's objects: the sibling indices from the root down,
// compared in order (a parent before its children, an earlier sibling before a later one).
std::vector<int32_t> DrawPath(const GameObject& go) {
  std::vector<int32_t> path;
  for (const Engine::Transform* t = &go.GetTransform(); t && t->Parent(); t = t->Parent())
    path.push_back(t->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

Engine::Canvas* RootCanvasOf(GameObject& go) {
  Engine::Canvas* canvas = Engine::Canvas::Of(go);
  return canvas ? canvas->RootCanvas() : nullptr;
}

// Whether `upper` is drawn over `lower`; empty when the renderer's order between them is not
// known (two root canvases of one sorting order are drawn in the order they happen to be found).
std::optional<bool> DrawnOver(GameObject& upper, GameObject& lower) {
  Engine::Canvas* a = RootCanvasOf(upper);
  Engine::Canvas* b = RootCanvasOf(lower);
  if (!a || !b) return std::nullopt;
  if (a == b) return DrawPath(lower) < DrawPath(upper);
  if (a->sortingOrder == b->sortingOrder) return std::nullopt;
  return a->sortingOrder > b->sortingOrder;
}

// A value a player reads: a text, a picture, a gauge's fill.
bool IsReadValue(GameObject& go) {
  if (go.GetComponent<Engine::Text>()) return true;
  for (auto* image : go.GetComponents<Engine::Image>())
    if (!image->sprite.empty() || image->type == Engine::ImageType::Filled) return true;
  return false;
}

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  if (x1 - x0 <= kSlack || y1 - y0 <= kSlack) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Holds(const GameObject& outer, const GameObject& inner) {
  for (const Engine::Transform* t = &inner.GetTransform(); t; t = t->Parent())
    if (&t->GetGameObject() == &outer) return true;
  return false;
}

// A sliced sprite's border file: four numbers, not all zero.
bool HasBorder(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  const std::optional<Engine::SpriteBorder> border = Engine::SpriteBorder::Parse(text.str());
  return border && !border->Empty();
}

// A number standing alone: digits with the marks that write numbers, times and counts, and no
// letter, unit or currency sign (a byte beyond ASCII may be one: it is taken as a unit).
bool BareNumber(const std::string& plain) {
  bool digit = false;
  for (const char c : plain) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (std::string_view(" .,:/+-()").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return digit;
}

// A picture of one colour over (nearly) all of it, such as a white placeholder square: a plain
// fill, which reads as a panel's or a bar's ground and shows nothing of what it names. A picture
// that cannot be read is not called blank (the renderer's own fault to tell).
bool PlainFill(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  const std::unique_ptr<Engine::Texture2D> picture = Engine::PngImage::Decode(bytes, error, 4096);
  if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return false;
  constexpr float kSame = 1.5f / 255;
  std::optional<Engine::Color> first;
  int64_t shown = 0;
  for (int32_t y = 0; y < picture->Height(); ++y)
    for (int32_t x = 0; x < picture->Width(); ++x) {
      const Engine::Color c = picture->GetPixel(x, y);
      if (c.a <= kSame) continue;
      ++shown;
      if (!first) first = c;
      if (std::fabs(c.r - first->r) > kSame || std::fabs(c.g - first->g) > kSame || std::fabs(c.b - first->b) > kSame ||
          std::fabs(c.a - first->a) > kSame)
        return false;
    }
  return shown * 10 >= static_cast<int64_t>(picture->Width()) * picture->Height() * 9;
}

// The gap between two rectangles along each axis (0 where they meet or overlap).
// The relative luminance of an sRGB colour, its channels made linear.
float Luminance(const Engine::Color& c) {
  const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(const Engine::Color& a, const Engine::Color& b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float Gap(float aMin, float aMax, float bMin, float bMax) { return std::max({0.0f, bMin - aMax, aMin - bMax}); }

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack && outer.xMax() >= inner.xMax() - kSlack &&
         outer.yMax() >= inner.yMax() - kSlack;
}

std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << "(" << std::lround(r.x) << ", " << std::lround(r.y) << ", " << std::lround(r.width) << " x "
      << std::lround(r.height) << ")";
  return out.str();
}

// The objects to look at: drawn screen-space canvases, their visible groups, their scroll clips.
struct Walk {
  std::vector<Element> graphics;
  std::vector<Element> interactive;
  std::vector<Element> texts;
  std::vector<Element> icons;  // images drawing a sprite's picture
  std::vector<GameObject*> unplaced;

  // Centred on its parent at the size a new rectangle gets: nobody laid it out.
  static bool LeftAtTheDefault(Engine::RectTransform& r) {
    const Engine::Vector2 centre{0.5f, 0.5f};
    return r.AnchorMin() == centre && r.AnchorMax() == centre && r.SizeDelta() == Engine::Vector2(100, 100) &&
           r.AnchoredPosition() == Engine::Vector2::zero;
  }

  void Visit(GameObject& go, std::optional<Rect> clip) {
    if (!go.ActiveInHierarchy()) return;
    if (auto* canvas = go.GetComponent<Engine::Canvas>()) {
      if (!canvas->IsDrawn() || canvas->renderMode == Engine::CanvasRenderMode::WorldSpace) return;
    }
    if (Engine::CanvasGroup::EffectiveAlpha(go) <= 0) return;
    auto* rect = go.GetComponent<Engine::RectTransform>();
    if (rect) {
      const Engine::Canvas* canvas = Engine::Canvas::Of(go);
      Engine::Canvas* root = canvas ? const_cast<Engine::Canvas*>(canvas)->RootCanvas() : nullptr;
      const float scale = root ? root->scaleFactor : 1.0f;
      Rect shown = rect->ScreenRect();
      bool hidden = false;
      if (clip) {
        const std::optional<Rect> cut = Intersect(shown, *clip);
        hidden = !cut;
        if (cut) shown = *cut;
      }
      if (!hidden) {
        bool drawn = false;
        for (Engine::Graphic* g : go.GetComponents<Engine::Graphic>()) {
          if (!g->IsDrawn() || g->DrawnColor().a <= 0) continue;
          auto* text = dynamic_cast<Engine::Text*>(g);
          if (text && text->PlainText().empty()) continue;
          drawn = true;
          if (text) texts.push_back({&go, rect->ScreenRect(), scale});
          if (auto* image = dynamic_cast<Engine::Image*>(g); image && !image->sprite.empty())
            icons.push_back({&go, shown, scale});
        }
        if (drawn) graphics.push_back({&go, shown, scale});
        if ((drawn || go.GetComponent<Engine::Selectable>()) && LeftAtTheDefault(*rect)) unplaced.push_back(&go);
        if (auto* s = go.GetComponent<Engine::Selectable>(); s && s->IsActiveAndEnabled())
          interactive.push_back({&go, shown, scale});
      }
      if (auto* scroll = go.GetComponent<Engine::ScrollRect>(); scroll && scroll->IsActiveAndEnabled()) {
        Engine::RectTransform* view = scroll->viewport.Get();
        const Rect viewRect = view ? view->ScreenRect() : rect->ScreenRect();
        clip = clip ? Intersect(*clip, viewRect).value_or(Rect{viewRect.x, viewRect.y, 0, 0}) : viewRect;
      }
    }
    for (size_t i = 0; i < go.GetTransform().ChildCount(); ++i)
      Visit(go.GetTransform().GetChild(i)->GetGameObject(), clip);
  }
};

}  // namespace

std::string JoinedFaults(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  return all;
}

std::string PathOf(const GameObject& go) {
  std::string path = go.Name();
  for (const Engine::Transform* t = go.GetTransform().Parent(); t; t = t->Parent())
    path = t->GetGameObject().Name() + "/" + path;
  return path;
}

ScreenLayoutCheck::ScreenLayoutCheck(Engine::World& world, Engine::TextRaster& raster, std::filesystem::path content)
    : world_(world), raster_(raster), content_(std::move(content)) {}

std::vector<std::string> ScreenLayoutCheck::Faults(const std::vector<GameObject*>& roots) {
  Walk walk;
  for (GameObject* root : roots) walk.Visit(*root, std::nullopt);
  std::vector<std::string> faults;
  const Engine::Screen& screen = Engine::Screen::Of(world_);
  const Rect view{0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};

  for (size_t i = 0; i < walk.interactive.size(); ++i)
    for (size_t j = i + 1; j < walk.interactive.size(); ++j) {
      const Element& a = walk.interactive[i];
      const Element& b = walk.interactive[j];
      if (Holds(*a.go, *b.go) || Holds(*b.go, *a.go)) continue;
      if (Intersect(a.rect, b.rect))
        faults.push_back("overlap: " + PathOf(*a.go) + " " + Describe(a.rect) + " and " + PathOf(*b.go) + " " +
                         Describe(b.rect));
    }

  for (GameObject* go : walk.unplaced)
    faults.push_back("not laid out: " + PathOf(*go) + " keeps the default place and size");

  for (const Element& e : walk.graphics) {
    const Rect& r = e.rect;
    if (r.x < view.x - kSlack || r.y < view.y - kSlack || r.xMax() > view.xMax() + kSlack ||
        r.yMax() > view.yMax() + kSlack)
      faults.push_back("outside the view: " + PathOf(*e.go) + " " + Describe(r));
    for (auto* image : e.go->GetComponents<Engine::Image>()) {
      if (image->sprite.empty()) continue;
      const std::filesystem::path file = std::filesystem::path(image->sprite).has_extension()
                                             ? content_ / image->sprite
                                             : content_ / "sprites" / (image->sprite + ".png");
      if (!std::filesystem::is_regular_file(file)) {
        faults.push_back("no picture: " + PathOf(*e.go) + " names sprite '" + image->sprite + "'");
      } else if (image->type == Engine::ImageType::Sliced &&
                 !HasBorder(std::filesystem::path(file).replace_extension(".border"))) {
        faults.push_back("no border: " + PathOf(*e.go) + " draws sprite '" + image->sprite +
                         "' sliced, but it has no border file of four numbers (it would stretch)");
      } else if (image->type == Engine::ImageType::Simple && PlainFill(file)) {
        // A panel or a bar draws its plain fill sliced, tiled or filled; drawn whole, it stands
        // where a picture of something belongs.
        faults.push_back("blank picture: " + PathOf(*e.go) + " draws sprite '" + image->sprite +
                         "', a plain fill of one colour, as its picture");
      }
    }
  }

  // A number is read through its label. A caption (a text of words without a number) labels
  // a number it stands beside in any direction, no farther off than the number's height; a text
  // that carries a number of its own ("1st", "Earnings: 500") and an icon label only a number in
  // their row. Along a row of one parent (a table's caption on the left, its number on the
  // right) any distance reads. A panel behind the number names nothing.
  for (const Element& value : walk.texts) {
    const auto* text = value.go->GetComponent<Engine::Text>();
    if (!BareNumber(text->PlainText())) continue;
    const float reach = value.rect.height;
    const Engine::Transform* parent = value.go->GetTransform().Parent();
    auto gaps = [&](const Element& other) {
      return std::pair{Gap(value.rect.x, value.rect.xMax(), other.rect.x, other.rect.xMax()),
                       Gap(value.rect.y, value.rect.yMax(), other.rect.y, other.rect.yMax())};
    };
    auto inRow = [&](const Element& other, float reachAlong) {
      const auto [gapX, gapY] = gaps(other);
      return gapY <= 0 && (gapX <= reachAlong || (parent && other.go->GetTransform().Parent() == parent));
    };
    bool labelled = false;
    for (const Element& other : walk.texts) {
      if (other.go == value.go) continue;
      const std::string words = other.go->GetComponent<Engine::Text>()->PlainText();
      if (BareNumber(words)) continue;
      const bool caption = std::none_of(words.begin(), words.end(), [](char c) { return c >= '0' && c <= '9'; });
      const auto [gapX, gapY] = gaps(other);
      labelled = labelled || inRow(other, 2 * reach) || (caption && gapX <= reach && gapY <= reach);
    }
    for (const Element& icon : walk.icons)
      labelled = labelled || (icon.go != value.go && !Encloses(icon.rect, value.rect) && inRow(icon, reach));
    if (!labelled)
      faults.push_back("no label: " + PathOf(*value.go) + " shows '" + text->PlainText() + "' " + Describe(value.rect) +
                       " with no word, unit or icon beside it");
  }

  // A text on its own panel (its parent's plain, opaque rectangle) stands out from it. A see-through
  // text or panel shows what lies below as well, and a picture's colours are not known here.
  for (const Element& e : walk.texts) {
    auto* text = e.go->GetComponent<Engine::Text>();
    const Engine::Transform* parent = e.go->GetTransform().Parent();
    auto* panel = parent ? parent->GetGameObject().GetComponent<Engine::Image>() : nullptr;
    if (!panel || !panel->IsDrawn() || !panel->sprite.empty()) continue;
    const Engine::Color fore = text->DrawnColor(), back = panel->DrawnColor();
    if (fore.a < kOpaque || back.a < kOpaque) continue;
    if (const float ratio = Contrast(fore, back); ratio < kLeastContrast) {
      std::ostringstream line;
      line.precision(2);
      line << std::fixed << "low contrast: " << PathOf(*e.go) << " '" << text->PlainText() << "' over "
           << PathOf(parent->GetGameObject()) << " at " << ratio << ":1";
      faults.push_back(line.str());
    }
  }

  for (const Element& e : walk.texts) {
    auto* text = e.go->GetComponent<Engine::Text>();
    const auto pixelSize = static_cast<int32_t>(std::lround(static_cast<float>(text->fontSize) * e.scale));
    if (pixelSize < kSmallestReadable) {
      faults.push_back("text too small: " + PathOf(*e.go) + " '" + text->PlainText() + "' at " +
                       std::to_string(pixelSize) + " px");
      continue;
    }
    // Drawn as the window draws it: wrapped to its box's width unless it overflows (or is a text
    // field's one line).
    auto* field = e.go->GetComponentInParent<Engine::InputField>();
    const bool wraps =
        text->horizontalOverflow == Engine::HorizontalWrapMode::Wrap && !(field && field->ShownText() == text);
    const std::string shown = wraps
                                  ? raster_.Wrap(Engine::TextRaster::DefaultFace(), pixelSize, text->text,
                                                 text->richText, static_cast<int32_t>(std::floor(e.rect.width + 0.5f)))
                                  : text->text;
    Engine::TextBitmap bitmap;
    Engine::Color base = text->color;
    base.a = 1;
    if (!raster_.Draw(Engine::TextRaster::DefaultFace(), pixelSize,
                      Engine::TextRaster::ParseColorTags(shown, base, text->richText), bitmap)) {
      faults.push_back("text not drawn: " + PathOf(*e.go));
      continue;
    }
    // The raster's line box carries the face's descent below the letters; a box as high as the
    // font size holds a line.
    const float lines = static_cast<float>(std::count(shown.begin(), shown.end(), '\n') + 1);
    const float needHeight = std::min(static_cast<float>(bitmap.height), lines * static_cast<float>(pixelSize));
    if (static_cast<float>(bitmap.width) > e.rect.width + 1 || needHeight > e.rect.height + 1)
      faults.push_back("text does not fit: " + PathOf(*e.go) + " '" + text->PlainText() + "' needs " +
                       std::to_string(bitmap.width) + " x " + std::to_string(static_cast<int>(needHeight)) + " in " +
                       Describe(e.rect));
  }
  return faults;
}

std::vector<std::string> ScreenLayoutCheck::LayerFaults(const std::vector<GameObject*>& layers) {
  std::vector<std::string> faults = Faults(layers);
  struct Shown {
    Element element;
    bool marked;  // read or pressed
  };
  std::vector<std::vector<Shown>> shown;
  for (GameObject* layer : layers) {
    Walk walk;
    walk.Visit(*layer, std::nullopt);
    std::vector<Shown>& own = shown.emplace_back();
    for (const Element& e : walk.graphics) {
      const bool pressed =
          std::any_of(walk.interactive.begin(), walk.interactive.end(), [&](const Element& i) { return i.go == e.go; });
      own.push_back({e, pressed || IsReadValue(*e.go)});
    }
    for (const Element& i : walk.interactive)
      if (std::none_of(own.begin(), own.end(), [&](const Shown& s) { return s.element.go == i.go; }))
        own.push_back({i, true});
  }
  auto named = [](const Element& e) { return PathOf(*e.go) + " " + Describe(e.rect); };
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      for (const Shown& a : shown[i])
        for (const Shown& b : shown[j]) {
          if (!a.marked && !b.marked) continue;
          if (Holds(*a.element.go, *b.element.go) || Holds(*b.element.go, *a.element.go)) continue;
          if (!Intersect(a.element.rect, b.element.rect)) continue;
          if (a.marked && b.marked) {
            faults.push_back("across layers: " + named(a.element) + " and " + named(b.element));
            continue;
          }
          // One is a plain panel: a background where it lies below the other, a cover otherwise.
          const Shown& value = a.marked ? a : b;
          const Shown& panel = a.marked ? b : a;
          if (DrawnOver(*panel.element.go, *value.element.go).value_or(true))
            faults.push_back("covered: " + named(value.element) + " under " + named(panel.element));
        }
  return faults;
}

}  // namespace Testing
