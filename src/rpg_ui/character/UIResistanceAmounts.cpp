/*
 * Makes one resistance line from the translated element name and the amount; resistances are held
 * as fractions, so the amount is multiplied by 100 first: 0.255 is passed on as 25.5, with two
 * decimals.
 */
#include "rpg_ui/character/UIResistanceAmounts.h"

#include "data/stats/DamageElement.h"
#include "rpg_ui/character/AmountTexts.h"
#include "rpg_ui/kit/UiTexts.h"
#include "screens/framework/TranslationManager.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

std::string UIResistanceAmounts::Line(const DamageElement& element, float amount) const {
  return UiTexts::Format(
      TranslationManager::uiFormatResistanceAmount,
      {TranslationManager::GetTranslation(element.EntityName()), AmountTexts::Spaced(amount * 100, 2, isBonus)});
}

}  // namespace Varkendel
