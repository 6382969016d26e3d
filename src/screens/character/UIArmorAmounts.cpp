/*
 * Supplies the text of one armour entry; the shared element table decides which entries are
 * written and where.
 */
#include "screens/character/UIArmorAmounts.h"

#include "base/text/TranslationManager.h"
#include "definitions/stats/DamageElement.h"
#include "screens/character/AmountTexts.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

// With `isBonus` set, 1200 reads "+1 200", otherwise "1 200".
std::string UIArmorAmounts::Line(const DamageElement& element, float amount) const {
  return UiTexts::Format(
      TranslationManager::uiFormatArmorAmount,
      {TranslationManager::GetTranslation(element.EntityName()), AmountTexts::Spaced(amount, 0, isBonus)});
}

}  // namespace Varkendel
