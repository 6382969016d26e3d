/*
 * Makes one armor line by filling the translated armor format with the translated element name and
 * the amount; the amount is passed unscaled with no decimals, so 25 is shown as 25, not as a
 * percentage.
 */
#include "rpg_ui/character/UIArmorAmounts.h"

#include "data/stats/DamageElement.h"
#include "rpg_ui/character/AmountTexts.h"
#include "rpg_ui/kit/UiTexts.h"
#include "screens/framework/TranslationManager.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

std::string UIArmorAmounts::Line(const DamageElement& element, float amount) const {
  return UiTexts::Format(
      TranslationManager::uiFormatArmorAmount,
      {TranslationManager::GetTranslation(element.EntityName()), AmountTexts::Spaced(amount, 0, isBonus)});
}

}  // namespace Varkendel
