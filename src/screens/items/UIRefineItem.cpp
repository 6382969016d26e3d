/*
 * Shows what taking the tracked equipment item one level further costs, and sends the request for
 * it. Awake binds the texts and the button. Each item update then recomputes the two flags and the
 * level entry from the item and the owning player, and draws the parts from that entry, or in
 * their empty form when there is none. The click names the item by its inventory type and index.
 */
#include "screens/items/UIRefineItem.h"

#include "base/text/TranslationManager.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/ItemRefine.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"
#include "screens/items/IItemRequests.h"
#include "screens/items/ItemTexts.h"
#include "screens/items/OwningItemTexts.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UIItemAmounts.h"
#include "screens/items/WindowButtons.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

void UIRefineItem::Awake() {
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiRefiningItem, self, "Item");
  // Set before the base Awake runs, so the base finds the picture already chosen; one set in the
  // layout is kept.
  if (!uiCharacterItem) uiCharacterItem = uiRefiningItem;
  UIBaseOwningCharacterItem::Awake();
  NamedChildren::Bind(uiRequireItemAmounts, self, "RequireItems");
  NamedChildren::Bind(uiTextRequireGold, self, "RequireGold");
  NamedChildren::Bind(uiTextSuccessRate, self, "SuccessRate");
  NamedChildren::Bind(uiTextRefiningLevel, self, "RefiningLevel");
  BindButton(self, "Refine", this, &UIRefineItem::OnClickRefine);
}

void UIRefineItem::OnUpdateCharacterItems() {
  if (!KeepsPlace()) return;
  // Cleared first, so an update without an equipment item or a player leaves both flags false
  // instead of keeping the last item's answer.
  canRefine_ = false;
  reachedMaxLevel_ = false;
  const ItemRefineLevel* refineLevel = nullptr;
  CharacterItemPtr record = CharacterItem();
  const int16_t level = Level();
  const BaseItem* item = HasItem() && record->GetEquipmentItem() ? record->GetItem() : nullptr;
  const IPlayerCharacterData* player = OwningPlayerData();
  if (item && player) {
    GameMessage::Type code = GameMessage::Type::None;
    canRefine_ = item->CanRefine(*player, level, code);
    const ItemRefine* refine = item->GetItemRefine();
    // Too little gold or too few items still keeps the entry, so the costs can be shown; another
    // refusal leaves it null. Levels count from 1 and entries from 0: level 3 reads levels[2], and
    // with 5 entries level 6 finds none.
    if ((canRefine_ || code == GameMessage::Type::NotEnoughGold || code == GameMessage::Type::NotEnoughItems) &&
        refine && level >= 1 && static_cast<size_t>(level - 1) < refine->levels.size())
      refineLevel = &refine->levels[static_cast<size_t>(level - 1)];
    reachedMaxLevel_ = code == GameMessage::Type::RefineItemReachedMaxLevel;
  }
  if (UIItemAmounts* amounts = uiRequireItemAmounts.Get()) {
    if (refineLevel && !refineLevel->requireItems.empty()) {
      amounts->showAsRequirement = true;
      amounts->Show();
      amounts->SetData(refineLevel->CacheRequireItems());
    } else {
      HideSubView(amounts);
    }
  }
  ShowRequireGold(uiTextRequireGold.Get(), refineLevel != nullptr, refineLevel ? refineLevel->requireGold : 0);
  // The rate is a fraction: 0.35 is formatted as 35, and no entry gives 0.
  ShowFormatted(uiTextSuccessRate.Get(), WithPlaceholders(TranslationManager::uiFormatRefineSuccessRate, 1),
                UiTexts::N2(refineLevel ? refineLevel->successRate * 100 : 0.f));
  // With an entry the number is the one reached by refining, otherwise the present one: level 4
  // shows 4 with an entry and 3 without.
  ShowFormatted(uiTextRefiningLevel.Get(), WithPlaceholders(TranslationManager::uiFormatRefiningLevel, 1),
                UiTexts::Number(refineLevel ? level : level - 1));
}

void UIRefineItem::OnClickRefine() {
  CharacterItemPtr record = CharacterItem();
  // Leaves before the record is dereferenced below.
  if (!HasItem()) return;
  MarkSent(*record);
  IItemRequests::Owning().RefineItem(InventoryType(), static_cast<int16_t>(IndexOfData()));
}

}  // namespace Varkendel
