/*
 * Builds one multi-line text for the bonuses of an equipment set, and another for the sockets of
 * an item. Both views bind their text in Awake, gather numbered lines through AppendLine in
 * UpdateData and hand the result to ShowAllBonus. Either result can be an empty string.
 */
#include "screens/items/UIEquipmentSet.h"

#include <string>

#include "base/text/TranslationManager.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/EquipmentSet.h"
#include "definitions/items/ISocketEnhancerItem.h"
#include "screens/character/NamedChildren.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

namespace {

// The line break goes before each line but the first, so the text neither starts nor ends with
// one.
void AppendLine(std::string& all, const std::string& line) {
  if (!all.empty()) all += "\n";
  all += line;
}

}  // namespace

void UIEquipmentSet::Awake() {
  UIBaseEquipmentBonus::Awake();
  NamedChildren::Bind(uiTextAllBonus, GetGameObject(), "All");
}

void UIEquipmentSet::UpdateData() {
  std::string effects;
  const EquipmentSet* set = data_.equipmentSet;
  if (set) {
    int32_t n = 0;
    for (const EquipmentBonus& effect : set->effects) {
      // Counted before the empty-text check, so skipped effects still use up a number. With
      // equippedCount 2 and three effects, 1 and 2 take the applied format and 3 the unapplied
      // one.
      ++n;
      const std::string text = GetEquipmentBonusText(effect);
      if (text.empty()) continue;
      const std::string& format = data_.equippedCount >= n ? TranslationManager::uiFormatEquipmentSetAppliedEffect
                                                           : TranslationManager::uiFormatEquipmentSetUnappliedEffect;
      AppendLine(effects, UiTexts::Format(format, {std::to_string(n), text}));
    }
  }
  // Without any line the set's title is left out too. This also covers a null set: effects is then
  // empty, so the name is never read from it.
  ShowAllBonus(effects.empty()
                   ? std::string()
                   : UiTexts::Format(TranslationManager::uiFormatEquipmentSet, {set->EntityName(), effects}));
}

void UIEquipmentSockets::Awake() {
  UIBaseEquipmentBonus::Awake();
  NamedChildren::Bind(uiTextAllBonus, GetGameObject(), "All");
}

void UIEquipmentSockets::UpdateData() {
  std::string all;
  for (int32_t n = 1; n <= data_.maxSocket; ++n) {
    const ISocketEnhancerItem* enhancer = nullptr;
    const BaseItem* item = nullptr;
    // The socket list may be null or shorter than maxSocket. With maxSocket 3 and one entry,
    // socket 1 reads index 0, while 2 and 3 are written as empty.
    if (data_.sockets && static_cast<size_t>(n - 1) < data_.sockets->size()) {
      BaseItem* found = nullptr;
      if (GameInstance::Items().TryGetValue((*data_.sockets)[static_cast<size_t>(n - 1)], found) && found) {
        // An item that is registered but is no socket enhancer leaves this null, and its socket is
        // written as empty.
        enhancer = dynamic_cast<const ISocketEnhancerItem*>(found);
        item = found;
      }
    }
    if (enhancer)
      AppendLine(all, UiTexts::Format(TranslationManager::uiFormatEquipmentSocketFilled,
                                      {std::to_string(n), TranslationManager::GetTranslation(item->EntityName()),
                                       GetEquipmentBonusText(enhancer->GetSocketEnhanceEffect())}));
    else AppendLine(all, UiTexts::Format(TranslationManager::uiFormatEquipmentSocketEmpty, std::to_string(n)));
  }
  ShowAllBonus(all);
}

}  // namespace Varkendel
