/*
 * Turns a current and a maximum value into a fill rate, a label text and an image fill. The last
 * text's inputs are remembered, so an unchanged gauge skips the formatting, while the rate and the
 * fill are set on every update.
 */
#include "ui/kit/UIGageValue.h"

#include <stdexcept>

#include "base/text/TranslationManager.h"
#include "base/utils/GenericUtils.h"
#include "engine/ui/Image.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

using GameAssets::Scripts::Interface::TranslationManager;

namespace {
// An unusable format (authored data) falls back to the default rather than stopping the frame.
std::string Formatted(float value, const std::string& format) {
  try {
    return GenericUtils::FormatNumber(value, false, format);
  } catch (const std::invalid_argument&) {
    return GenericUtils::FormatNumber(value, false, "N0");
  }
}
}  // namespace

// The remembered label starts out null, so the first update with a label formats. The translated
// format is compared too, so a changed translation redraws the text.
bool UIGageValue::ShowsAlready(TextWrapper* text, float current, float max, const std::string& format) const {
  return shown_.text.Get() == text && shown_.displayType == displayType && shown_.current == current &&
         shown_.max == max && shown_.format == format && shown_.formatCurrent == formatCurrentAmount &&
         shown_.formatMax == formatMaxAmount && shown_.formatPercentage == formatPercentageAmount;
}

void UIGageValue::Update(float current, float max) {
  // The zero check avoids a division by zero and shows an empty maximum as full. For 50 of 200 the
  // rate is 0.25 and the percentage text gets 25.
  rate = max == 0 ? 1.0f : current / max;
  if (TextWrapper* text = textValue.Get()) {
    const bool percentage = displayType == DisplayType::Percentage;
    const std::string& format =
        percentage ? TranslationManager::uiFormatSimplePercentage : TranslationManager::uiFormatSimpleMinByMax;
    if (!ShowsAlready(text, current, max, format)) {
      if (percentage) {
        text->SetText(UiTexts::Format(format, Formatted(rate * 100, formatPercentageAmount)));
      } else {
        text->SetText(
            UiTexts::Format(format, {Formatted(current, formatCurrentAmount), Formatted(max, formatMaxAmount)}));
      }
      // Stored only after the text is set; every input that affects the text must be both stored
      // here and compared in ShowsAlready.
      shown_ =
          Shown{text, displayType, current, max, format, formatCurrentAmount, formatMaxAmount, formatPercentageAmount};
    }
  }
  if (Engine::Image* image = imageGage.Get()) image->SetFillAmount(rate);
}

}  // namespace Varkendel
