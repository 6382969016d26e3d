/*
 * Supplies the resistance wording for the per-element list that its base class draws.
 */
#include "screens/character/UIResistanceAmounts.h"

#include "base/text/TranslationManager.h"
#include "definitions/stats/DamageElement.h"
#include "screens/character/AmountTexts.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

std::string UIResistanceAmounts::Line(const DamageElement& element, float amount) const {
  // Amounts are stored as fractions, so 0.25 is shown as 25 per cent with two decimals.
  return UiTexts::Format(
      TranslationManager::uiFormatResistanceAmount,
      {TranslationManager::GetTranslation(element.EntityName()), AmountTexts::Spaced(amount * 100, 2, isBonus)});
}

}  // namespace Varkendel
