/*
 * Writes item amounts into a joined text and into fixed texts tied to single items. UpdateData
 * fetches the item-to-text map, then either resets every text for empty data or passes the data,
 * the map and Line as formatter to the shared table writer. Line chooses between a plain amount
 * and a comparison with what the owning character carries.
 */
#include "screens/items/UIItemAmounts.h"

#include "base/text/TranslationManager.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/items/BaseItem.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/NamedChildren.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

void UIItemAmounts::Awake() {
  UISelectionEntry::Awake();
  NamedChildren::Bind(uiTextAllAmounts, GetGameObject(), "All");
}

std::string UIItemAmounts::Line(const BaseItem& item, int16_t amount) const {
  const std::string title = UiTexts::Translate(item.EntityName());
  // The flag is read while a line is made, so changing it does not alter texts already written
  // until the data is updated again.
  if (!showAsRequirement)
    return UiTexts::Format(TranslationManager::uiFormatItemAmount, {title, AmountTexts::Spaced(amount, 0)});
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  const ICharacterData* owning = controller ? controller->OwningCharacterData() : nullptr;
  // Without an owning character the count is 0, so every positive requirement reads as not enough.
  const int32_t have = owning ? CharacterInventoryExtension::CountNonEquipItems(owning, item.DataId()) : 0;
  // Having exactly enough counts as enough: 3 of 5 takes the first format, 5 of 5 the second.
  const std::string& format =
      have < amount ? TranslationManager::uiFormatCurrentItemNotEnough : TranslationManager::uiFormatCurrentItem;
  return UiTexts::Format(format, {title, AmountTexts::Spaced(have, 0), AmountTexts::Spaced(amount, 0)});
}

std::map<BaseItem*, Engine::Ref<TextWrapper>>& UIItemAmounts::CacheTextLevels() {
  // The map is built once, on first use. Entries added to textAmounts after that do not reach it.
  if (!cacheBuilt_) {
    cacheBuilt_ = true;
    cacheTextLevels_ = AmountTexts::BuildCache(textAmounts, &UIItemTextPair::item);
    for (auto& [item, text] : cacheTextLevels_)
      AmountTexts::Write(text.Get(), UiTexts::Format(TranslationManager::uiFormatCurrentItem,
                                                     {UiTexts::Translate(item->EntityName()), "0", "0"}));
  }
  return cacheTextLevels_;
}

void UIItemAmounts::UpdateData() {
  // A view set before it first woke binds its child "All" now.
  NamedChildren::Bind(uiTextAllAmounts, GetGameObject(), "All");
  auto& cache = CacheTextLevels();
  // Fixed texts are reset to zero here, or they would go on showing the amounts of the previous
  // data.
  if (data_.empty()) {
    AmountTexts::HideJoined(uiTextAllAmounts.Get());
    for (auto& [item, text] : cache)
      AmountTexts::Write(text.Get(), UiTexts::Format(TranslationManager::uiFormatCurrentItem,
                                                     {UiTexts::Translate(item->EntityName()), "0", "0"}));
    return;
  }
  AmountTexts::WriteTable(
      data_, cache, uiTextAllAmounts.Get(), [this](const BaseItem& i, int16_t a) { return Line(i, a); },
      [](int16_t a) { return a != 0; });
}

}  // namespace Varkendel
