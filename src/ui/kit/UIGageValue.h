#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace Varkendel {

class TextWrapper;

#define UI_GAGE_DISPLAY_TYPE_VALUES(X) X(CurrentByMax, 0) X(Percentage, 1)
enum class UIGageDisplayType : int32_t { UI_GAGE_DISPLAY_TYPE_VALUES(ENGINE_ENUM_VALUE) };

}  // namespace Varkendel

ENGINE_ENUM_NAMES(Varkendel::UIGageDisplayType, UI_GAGE_DISPLAY_TYPE_VALUES);
#undef UI_GAGE_DISPLAY_TYPE_VALUES

namespace Varkendel {

// A gauge a window holds: a fill image and a text of "current/max" or a percentage. Its number
// formats are standard ones ("N0": grouped by ",", no decimals) and are applied as they stand.
struct UIGageValue {
  using DisplayType = UIGageDisplayType;

  DisplayType displayType = DisplayType::CurrentByMax;
  Engine::Ref<TextWrapper> textValue;
  Engine::Ref<Engine::Image> imageGage;
  std::string formatCurrentAmount = "N0";
  std::string formatMaxAmount = "N0";
  std::string formatPercentageAmount = "N0";
  float rate = 0;  // the last fill rate, not clamped

  template <class V>
  void Fields(V& v) {
    v("displayType", displayType);
    v("formatCurrentAmount", formatCurrentAmount);
    v("formatMaxAmount", formatMaxAmount);
    v("formatPercentageAmount", formatPercentageAmount);
  }

  // rate = current / max (1 when max is 0); then the text and the fill. The text is formatted
  // again only when the values, the layout, the formats or the text object change.
  void Update(float current, float max);
  void Update(int32_t current, int32_t max) { Update(static_cast<float>(current), static_cast<float>(max)); }

 private:
  // What the text last showed.
  struct Shown {
    Engine::Ref<TextWrapper> text;
    DisplayType displayType = DisplayType::CurrentByMax;
    float current = 0, max = 0;
    std::string format, formatCurrent, formatMax, formatPercentage;
  };
  bool ShowsAlready(TextWrapper* text, float current, float max, const std::string& format) const;
  Shown shown_;
};

}  // namespace Varkendel
