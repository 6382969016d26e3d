/*
 * Turns a current and a maximum value into a fill rate, then shows it in an optional text, as a
 * percentage or as both numbers, and as the fill of an optional image.
 */
#include "rpg_ui/kit/UIGageValue.h"

#include <stdexcept>

#include "engine/ui/Image.h"
#include "records/utils/GenericUtils.h"
#include "rpg_ui/kit/TextWrapper.h"
#include "rpg_ui/kit/UiTexts.h"
#include "screens/framework/TranslationManager.h"

namespace Varkendel {

using GameAssets::Scripts::Interface::TranslationManager;

namespace {
// An unusable format (authored data) falls back to the default rather than stopping the frame.
std::string Formatted(float value, const std::string& format) {
  // Only invalid_argument leads to the fallback; any other exception passes on to the caller.
  try {
    return GenericUtils::FormatNumber(value, false, format);
  } catch (const std::invalid_argument&) {
    return GenericUtils::FormatNumber(value, false, "N0");
  }
}
}  // namespace

void UIGageValue::Update(float current, float max) {
  // A maximum of zero counts as full, which avoids the division. Otherwise 30 of 40 gives 0.75,
  // which the percentage text shows as 75.
  rate = max == 0 ? 1.0f : current / max;
  if (TextWrapper* text = textValue.Get()) {
    if (displayType == DisplayType::Percentage) {
      text->SetText(
          UiTexts::Format(TranslationManager::uiFormatSimplePercentage, Formatted(rate * 100, formatPercentageAmount)));
    } else {
      text->SetText(UiTexts::Format(TranslationManager::uiFormatSimpleMinByMax,
                                    {Formatted(current, formatCurrentAmount), Formatted(max, formatMaxAmount)}));
    }
  }
  if (Engine::Image* image = imageGage.Get()) image->SetFillAmount(rate);
}

}  // namespace Varkendel
