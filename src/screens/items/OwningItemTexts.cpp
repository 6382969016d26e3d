/*
 * Fills the gold, value and returned-item displays that the item windows share. The helpers accept
 * a null view and then do nothing, so a window may leave a part unset.
 */
#include "screens/items/OwningItemTexts.h"

#include "base/text/TranslationManager.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/stats/GameDataHelpers.h"
#include "screens/items/OwningItemEvents.h"
#include "screens/items/UIItemAmounts.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

int32_t OwningGold() {
  const IPlayerCharacterData* player = OwningPlayerData();
  return player ? player->Gold() : 0;
}

void ShowRequireGold(TextWrapper* text, bool priced, int32_t price) {
  if (!text) return;
  // Without a price the player's gold is not read at all, and both numbers are a literal 0.
  if (!priced) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatRequireGold, {"0", "0"}));
    return;
  }
  const int32_t gold = OwningGold();
  // Gold equal to the price is enough: 100 against 100 takes the normal format, 99 against 100 the
  // other one.
  const std::string& format =
      gold < price ? TranslationManager::uiFormatRequireGoldNotEnough : TranslationManager::uiFormatRequireGold;
  text->SetText(UiTexts::Format(format, {UiTexts::Number(gold), UiTexts::Number(price)}));
}

void ShowFormatted(TextWrapper* text, const std::string& format, const std::string& value) {
  if (text) text->SetText(UiTexts::Format(format.empty() ? std::string(UiTexts::kFormatSimple) : format, value));
}

void ShowReturns(UIItemAmounts* view, const std::vector<ItemAmount>& returns) {
  if (!view) return;
  if (returns.empty()) {
    view->Hide();
    view->GetGameObject().SetActive(false);
    return;
  }
  // Merging first gives one entry per item, so 2 and 3 of the same item show as 5.
  ItemDictionary merged;
  GameDataHelpers::CombineItems(returns, merged);
  // Set before SetData, so the view already knows the mode when the amounts arrive.
  view->showAsRequirement = false;
  view->Show();
  view->SetData(merged);
}

}  // namespace Varkendel
