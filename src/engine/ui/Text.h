#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAnchor : uint8_t {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// What a label does with a line wider than its box: breaks it at the spaces between words
// (Wrap), or lets it run on past the box's edges (Overflow).
enum class HorizontalWrapMode : uint8_t { Wrap = 0, Overflow = 1 };

// A text label; a line too wide for its box wraps onto the next unless it is set to overflow. With rich text on, colour
// and style tags stay in `text` as given
// ("<color=#FF0000>5</color>"); PlainText() is what a reader would see.
class Text : public Graphic {
 public:
  std::string text;
  int32_t fontSize = 14;
  std::string font;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

  template <class V>
  void Fields(V& v) {
    v("text", text);
    v("fontSize", fontSize);
    v("font", font);
    v("alignment", alignment);
    v("richText", richText);
    v("horizontalOverflow", horizontalOverflow);
    v("color", color);
    v("raycastTarget", raycastTarget);
  }

  void SetText(std::string value) { text = std::move(value); }
  // The text without rich-text tags (as given when rich text is off).
  std::string PlainText() const;
  static std::string StripTags(const std::string& rich);
};

}  // namespace Engine
