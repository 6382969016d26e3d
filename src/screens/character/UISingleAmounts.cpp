/*
 * Draws a single damage range, armor value or infliction into the one text of its view. The three
 * UpdateData methods share a pattern: without a text or an element they return early and leave the
 * text as it was, otherwise they format the record and replace the text.
 */
#include "screens/character/UISingleAmounts.h"

#include "base/text/TranslationManager.h"
#include "definitions/stats/DamageElement.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/UIDamageElementInflictions.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

// The records handed to these views always carry their element; one without is drawn as nothing.

void UIDamageElementAmount::UpdateData() {
  TextWrapper* text = uiTextAmount.Get();
  if (!text || !data_.damageElement) return;
  // The format receives the translated name, then minimum and maximum, both without decimals.
  text->SetText(UiTexts::Format(TranslationManager::uiFormatDamageWithElemental,
                                {TranslationManager::GetTranslation(data_.damageElement->EntityName()),
                                 AmountTexts::Spaced(data_.amount.min, 0), AmountTexts::Spaced(data_.amount.max, 0)}));
}

void UIArmorAmount::UpdateData() {
  TextWrapper* text = uiTextAmount.Get();
  if (!text || !data_.damageElement) return;
  text->SetText(UiTexts::Format(TranslationManager::uiFormatArmorAmount,
                                {data_.damageElement->EntityName(), AmountTexts::Spaced(data_.amount, 0)}));
}

void UIDamageElementInfliction::UpdateData() {
  TextWrapper* text = uiTextInfliction.Get();
  if (!text || !data_.damageElement) return;
  // Borrows the line of the infliction list, so both views word an infliction the same way.
  text->SetText(UIDamageElementInflictions::Line(*data_.damageElement, data_.infliction));
}

}  // namespace Varkendel
