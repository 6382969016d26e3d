/*
 * Turns amounts into display text and finds the element that stands in for an unset one, or null
 * without a game instance.
 */
#include "screens/character/AmountTexts.h"

#include <algorithm>

#include "base/utils/GenericUtils.h"
#include "definitions/core/GameInstance.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

std::string AmountTexts::Spaced(double value, int decimals, bool asBonus) {
  // Any `decimals` other than 0 gives two places.
  if (!asBonus) return decimals == 0 ? UiTexts::N0(value) : UiTexts::N2(value);
  std::string text = GenericUtils::ToBonusString(static_cast<float>(value), decimals == 0 ? "N0" : "N2");
  // Grouping commas become blanks: 1500 as a bonus goes from "+1,500" to "+1 500".
  std::replace(text.begin(), text.end(), ',', ' ');
  return text;
}

std::string AmountTexts::BonusN0(double value) { return GenericUtils::ToBonusString(static_cast<float>(value), "N0"); }

}  // namespace Varkendel

namespace Varkendel {

DamageElement* AmountTexts::DefaultDamageElement() {
  GameInstance* instance = GameInstance::Instance();
  return instance ? instance->DefaultDamageElement() : nullptr;
}

}  // namespace Varkendel
