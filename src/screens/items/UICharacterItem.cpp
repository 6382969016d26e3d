/*
 * Draws one inventory record at a given level on a card and turns clicks on that card into item
 * requests. UpdateData runs the redraw: it finds the child views, raises the events for the kind
 * of record, writes the texts, then feeds the clones, the next-level card and the comparison
 * cards. The memos remember what a line was last written from, so an unchanged line costs no new
 * text. Click handlers check owner and inventory type first, and SendWithAmount stands between
 * them and the request when an amount has to be chosen. Between redraws, UpdateUi raises dialog
 * events on change and Update runs the lock countdown.
 */
#include "screens/items/UICharacterItem.h"

#include <bit>
#include <cmath>
#include <optional>
#include <string>

#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/EquipmentSet.h"
#include "definitions/items/IArmorItem.h"
#include "definitions/items/IBuildingItem.h"
#include "definitions/items/IMountItem.h"
#include "definitions/items/IPetItem.h"
#include "definitions/items/IPotionItem.h"
#include "definitions/items/IShieldItem.h"
#include "definitions/items/ISkillItem.h"
#include "definitions/items/ISocketEnhancerItem.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/ItemTypeFilterExtension.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/Buff.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/stats/CharacterStatsIncremental.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kinds/entity/BaseGameEntity.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"
#include "screens/character/UICharacterStats.h"
#include "screens/character/ViewIcons.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/items/IItemRequests.h"
#include "screens/items/ItemTexts.h"
#include "screens/items/UIEquipmentItemRequirement.h"
#include "screens/items/UIEquipmentSet.h"
#include "ui/kit/GlobalDialog.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {
namespace {

using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;
using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;

void SetShown(TextWrapper* text, bool shown, const std::string& value = {}) {
  // A null text means the card has no such line, which is normal. A hidden line keeps its old
  // text, since the value is written only when shown.
  if (!text) return;
  if (shown) text->SetText(value);
  text->SetActiveConnectedUi(shown);
  text->GetGameObject().SetActive(shown);
}

std::string EntityTitle(const BaseGameEntity* entity) { return entity ? entity->Title() : std::string(); }

// Most cards of a list have nobody listening (the buttons sit on the detail card); an event's call
// tidies its listener list, which a rebuild of hundreds of cards would pay for.
void RaiseIfListened(Engine::Event<>& event) {
  if (!event.Empty()) event.Invoke();
}

// A line shown with what `make` returns, or hidden without making it.
template <class Make>
void SetShownMade(TextWrapper* text, bool shown, Make&& make) {
  if (shown) SetShown(text, true, make());
  else SetShown(text, false);
}

// Writes `make()` into `text` only when `key` differs from what the memo last wrote it from.
template <class Make>
void WriteIfChanged(TextWrapper* text, CardTextMemo& memo, const CardTextKey& key, Make&& make) {
  if (text && memo.Changed(text, key)) text->SetText(make());
}

// As SetShownMade, only when the line's key or its shown state changed since the memo's last write.
template <class Make>
void ShowIfChanged(TextWrapper* text, CardTextMemo& memo, CardTextKey key, bool shown, Make&& make) {
  // The shown state goes into the top bit of the flags, so a line that appears or disappears with
  // equal values still counts as changed. Callers must therefore keep their own flags out of that
  // bit: flag 1 on a shown line becomes 0x80000001.
  key.flags |= shown ? 0x80000000u : 0u;
  if (text && memo.Changed(text, key)) SetShownMade(text, shown, make);
}

}  // namespace

// ---- typed views ----

bool UICharacterItem::IsEmptySlot() const { return CharacterRelatesDataExtension::IsEmptySlot(data_.characterItem); }
int16_t UICharacterItem::StackAmount() const { return data_.characterItem ? data_.characterItem->amount : 0; }

// Defines one typed view of the record per item kind. The result is null for an empty slot, and
// the getter runs only after that test, so IsEmptySlot has to be true for a null record. Callers
// use these views as kind tests: a null EquipmentItem() means the card shows no equipment.
#define ITEM_VIEW(Type, Name, Getter) \
  Type* UICharacterItem::Name() const { return IsEmptySlot() ? nullptr : data_.characterItem->Getter(); }
ITEM_VIEW(BaseItem, Item, GetItem)
ITEM_VIEW(IUsableItem, UsableItem, GetUsableItem)
ITEM_VIEW(IEquipmentItem, EquipmentItem, GetEquipmentItem)
ITEM_VIEW(IDefendEquipmentItem, DefendItem, GetDefendItem)
ITEM_VIEW(IArmorItem, ArmorItem, GetArmorItem)
ITEM_VIEW(IShieldItem, ShieldItem, GetShieldItem)
ITEM_VIEW(IWeaponItem, WeaponItem, GetWeaponItem)
ITEM_VIEW(IPotionItem, PotionItem, GetPotionItem)
ITEM_VIEW(IAmmoItem, AmmoItem, GetAmmoItem)
ITEM_VIEW(IBuildingItem, BuildingItem, GetBuildingItem)
ITEM_VIEW(IPetItem, PetItem, GetPetItem)
ITEM_VIEW(ISocketEnhancerItem, SocketEnhancerItem, GetSocketEnhancerItem)
ITEM_VIEW(IMountItem, MountItem, GetMountItem)
ITEM_VIEW(ISkillItem, SkillItem, GetSkillItem)
#undef ITEM_VIEW

void UICharacterItem::SetupAsEquipSlot(const std::string& equipPosition, uint8_t equipSlotIndex) {
  // Only stores the slot; nothing is redrawn here.
  isSetupAsEquipSlot_ = true;
  equipPosition_ = equipPosition;
  equipSlotIndex_ = equipSlotIndex;
}

// ---- actions ----

void UICharacterItem::DeselectInManager() {
  if (UISelectionManager* manager = selectionManager.Get()) manager->DeselectSelectedUI();
}

// The gate for actions on carried items: the record must belong to the player's own character and
// lie in the non-equip inventory, not be worn or stored.
bool UICharacterItem::IsNonEquipOwning() const {
  return IsOwningCharacter() && InventoryType() == InventoryType::NonEquipItems;
}

// Without a game instance nothing can be dismantled. The same test decides whether the click
// handlers act and whether UpdateContexts reports the dismantle dialog to this card.
bool UICharacterItem::DismantleFilterAccepts() const {
  const GameInstance* game = GameInstance::Instance();
  return game && ItemTypeFilterExtension::Filter(game->dismantleFilter, GetCharacterItem());
}

// Sends `request` with the record's index, an amount and `extra`. A single item goes at once, a
// larger stack asks for the amount first, and a missing record or dialog ends it without a
// request. `extra` is handed through untouched, for requests that need a target index.
void UICharacterItem::SendWithAmount(const std::string& title, const std::string& description, AmountRequest request,
                                     int16_t extra) {
  // A shared copy, so the record outlives a rebuild of the card while the dialog is open and can
  // still be compared with the card's record by pointer.
  const std::shared_ptr<CharacterItem> record = data_.characterItem;
  if (!record) return;
  const int16_t stack = record->amount;
  const auto index = static_cast<int16_t>(IndexOfData());
  if (stack == 1) {
    DeselectInManager();
    request(index, 1, extra);
    return;
  }
  // A stack of zero or less has nothing to send, and the dialog's range from 1 to the stack would
  // be empty.
  if (stack < 1) return;
  GlobalDialog* dialog = GlobalDialog::Instance();
  if (!dialog) return;
  dialog->ShowInputDialog(title, description,
                          InputDialog::IntegerCallback([self = Engine::Ref<UICharacterItem>(this), record, index,
                                                        request, extra](int32_t amount) {
                            // The weak point in time is the wait for an answer: the card may be
                            // gone, and the amount in the record may have dropped. If the dialog
                            // opened on 10 and the record now holds 4, an answer of 7 is dropped
                            // while 4 is sent.
                            UICharacterItem* card = self.Get();
                            // The card may have been rebuilt meanwhile: the amount is checked against the stack the
                            // dialog was opened for and the record must still be the card's.
                            if (!card || card->data_.characterItem != record || amount < 1 || amount > record->amount)
                              return;
                            card->DeselectInManager();
                            request(index, static_cast<int16_t>(amount), extra);
                          }),
                          std::optional<int32_t>(1), std::optional<int32_t>(stack), stack);
}

void UICharacterItem::OnClickEquip() {
  if (!IsNonEquipOwning()) return;
  DeselectInManager();
  IItemRequests::Owning().RequestEquipItem(static_cast<int16_t>(IndexOfData()));
}

void UICharacterItem::OnClickUnEquip() {
  if (!IsOwningCharacter() || InventoryType() == InventoryType::NonEquipItems || !GetCharacterItem()) return;
  // Copied before the selection is cleared, so the request names the slot of the record that was
  // clicked, whatever the deselection does to this card.
  const uint8_t slot = GetCharacterItem()->equipSlotIndex;
  DeselectInManager();
  IItemRequests::Owning().RequestUnEquipItem(InventoryType(), static_cast<int16_t>(IndexOfData()), slot);
}

void UICharacterItem::OnClickUse() {
  if (!IsOwningCharacter() || !GetCharacterItem()) return;
  // The request goes by item id rather than by index, and the id is copied before the deselection
  // for the same reason as the slot in OnClickUnEquip. There is no inventory type test here,
  // unlike in the equip, drop and sell handlers.
  const std::string id = GetCharacterItem()->id;
  DeselectInManager();
  IItemRequests::Owning().UseItem(id);
}

void UICharacterItem::OnClickDrop() {
  if (!IsNonEquipOwning()) return;
  // Drop needs no target, so `extra` is 0 and the lambda leaves its third parameter unnamed.
  // Selling, offering and dismantling follow the same pattern.
  SendWithAmount(
      UiTexts::Translate("_Throw out"), UiTexts::Translate("_Enter amount of items"),
      [](int16_t i, int16_t a, int16_t) { return IItemRequests::Owning().DropItem(i, a); }, 0);
}

void UICharacterItem::OnClickSell() {
  if (!IsNonEquipOwning()) return;
  SendWithAmount(
      UiTexts::Translate("_Sell item"), UiTexts::Translate("_Enter amount of items"),
      [](int16_t i, int16_t a, int16_t) { return IItemRequests::Owning().SellItem(i, a); }, 0);
}

void UICharacterItem::OnClickSetDealingItem() {
  if (!IsNonEquipOwning()) return;
  SendWithAmount(
      UiTexts::Translate("_Offer item"), UiTexts::Translate("_Enter amount of items"),
      [](int16_t i, int16_t a, int16_t) { return IItemRequests::Owning().SetDealingItem(i, a); }, 0);
}

void UICharacterItem::OnClickMoveToStorage(int16_t storageIndex) {
  if (!IsNonEquipOwning()) return;
  // The storage index travels as `extra` and comes back as `to`, both when a single item is sent
  // at once and when the amount comes from the dialog.
  SendWithAmount(
      UiTexts::Translate("_Move to storage"), UiTexts::Translate("_Enter amount of items"),
      [](int16_t i, int16_t a, int16_t to) { return IItemRequests::Owning().MoveItemToStorage(i, a, to); },
      storageIndex);
}

void UICharacterItem::OnClickMoveFromStorage(int16_t nonEquipIndex) {
  // The reverse move starts from a stored record, so IsNonEquipOwning would refuse it; the storage
  // type is tested instead.
  if (!IsOwningCharacter() || InventoryType() != InventoryType::StorageItems) return;
  SendWithAmount(
      UiTexts::Translate("_Remove from storage"), UiTexts::Translate("_Enter amount of items"),
      [](int16_t i, int16_t a, int16_t to) { return IItemRequests::Owning().MoveItemFromStorage(i, a, to); },
      nonEquipIndex);
}

void UICharacterItem::OnClickSetRefineItem() {
  if (!IsOwningCharacter() || !EquipmentItem()) return;
  // The dialog receives the type and index before the selection is cleared. Without a gameplay
  // root only the deselection happens. The dismantle, repair and socket handlers keep the same
  // order.
  if (GamePlayUi* root = GamePlayUi::Instance()) root->ShowRefineItemDialog(InventoryType(), IndexOfData());
  DeselectInManager();
}

void UICharacterItem::OnClickRefineItem() {
  const GameInstance* game = GameInstance::Instance();
  // Refining directly from the card depends on a game setting, while opening the dialog above does
  // not. Worn equipment qualifies too, since only ownership and the item kind are tested. The
  // selection is left as it is.
  if (!game || !game->canRefineItemByPlayer || !IsOwningCharacter() || !EquipmentItem()) return;
  IItemRequests::Owning().RefineItem(InventoryType(), static_cast<int16_t>(IndexOfData()));
}

void UICharacterItem::OnClickSetDismantleItem() {
  // Unlike refining and repairing, dismantling is limited to carried items that pass the game's
  // filter, so a worn piece has to be taken off first.
  if (!IsNonEquipOwning() || !DismantleFilterAccepts()) return;
  if (GamePlayUi* root = GamePlayUi::Instance()) root->ShowDismantleItemDialog(InventoryType(), IndexOfData());
  DeselectInManager();
}

void UICharacterItem::OnClickDismantleItem() {
  const GameInstance* game = GameInstance::Instance();
  // The filter is tested again because this handler does not depend on OnClickSetDismantleItem
  // having run before it.
  if (!game || !game->canDismantleItemByPlayer || !IsNonEquipOwning() || !DismantleFilterAccepts()) return;
  SendWithAmount(
      UiTexts::Translate("_Dismantle item"), UiTexts::Translate("_Enter amount of items"),
      [](int16_t i, int16_t a, int16_t) { return IItemRequests::Owning().DismantleItem(i, a); }, 0);
}

void UICharacterItem::OnClickSetRepairItem() {
  if (!IsOwningCharacter() || !EquipmentItem()) return;
  if (GamePlayUi* root = GamePlayUi::Instance()) root->ShowRepairItemDialog(InventoryType(), IndexOfData());
  DeselectInManager();
}

void UICharacterItem::OnClickRepairItem() {
  const GameInstance* game = GameInstance::Instance();
  if (!game || !game->canRepairItemByPlayer || !IsOwningCharacter() || !EquipmentItem()) return;
  IItemRequests::Owning().RepairItem(InventoryType(), static_cast<int16_t>(IndexOfData()));
}

void UICharacterItem::OnClickSetEnhanceSocketItem() {
  if (!IsOwningCharacter() || !EquipmentItem()) return;
  if (GamePlayUi* root = GamePlayUi::Instance()) root->ShowEnhanceSocketItemDialog(InventoryType(), IndexOfData());
  DeselectInManager();
}

// ---- drawing ----

void UICharacterItem::UpdateData() {
  // A card inside a hidden window is filled before its Awake: its parts are found on first use.
  BindParts();
  RaiseIfListened(data_.targetLevel < 1 ? onSetLevelZeroData : onSetNonLevelZeroData);
  // Storage is tested before the item kind, so a stored sword raises the storage event and neither
  // of the equipment ones.
  if (InventoryType() == InventoryType::StorageItems) {
    RaiseIfListened(onSetStorageItemData);
  } else if (EquipmentItem()) {
    // Storage is already ruled out here, so any type other than NonEquipItems counts as equipped.
    RaiseIfListened(InventoryType() != InventoryType::NonEquipItems ? onSetEquippedData : onSetUnEquippedData);
  } else {
    // Empty slots and unknown items end up here too, because EquipmentItem() is null for them. A
    // usable item raises its own event in addition to this one, not in place of it.
    RaiseIfListened(onSetUnEquippableData);
    if (UsableItem()) RaiseIfListened(onSetUsableData);
  }
  // Read once and put into the memo keys, so a change of the translations rewrites lines whose
  // values stayed the same.
  const uint64_t translations = UiTexts::TranslationsRevision();
  UpdatePotionTexts(translations);
  UpdateTexts(translations);
  UpdateEquipmentViews();
  // Clones show the same data as this card. Skipping `this` keeps a card listed among its own
  // clones from setting its data again in the middle of its redraw.
  for (const auto& clone : clones)
    if (UICharacterItem* c = clone.Get(); c && c != this) c->SetData(data_);
  if (UICharacterItem* next = uiNextLevelItem.Get(); next && next != this) {
    const BaseItem* item = Item();
    // The preview shows the same record one level up: with a maximum of 5, a card at level 4
    // previews 5, and a card at level 5 hides the preview.
    if (item && data_.targetLevel < item->GetMaxLevel()) {
      next->Setup(UICharacterItemData(data_.characterItem, data_.targetLevel + 1, InventoryType()), Character(),
                  IndexOfData());
      next->Show();
    } else {
      HideSubView(next);
    }
  }
  UpdateComparing();
  // A redraw may have brought another record, so the context events are raised whether or not
  // their conditions changed.
  UpdateContexts(true);
}

void UICharacterItem::UpdatePotionTexts(uint64_t translations) {
  const IPotionItem* potion = PotionItem();
  const Buff* buff = potion ? &potion->GetBuff() : nullptr;
  auto show = [buff, translations](TextWrapper* text, CardTextMemo& memo, const IncrementalInt Buff::*field,
                                   std::string_view term) {
    // An item that is no potion counts as amount 0, which hides the line, so a card reused for
    // another item loses its old recovery texts. Only the base amount is shown; growth per level
    // is not added.
    const int32_t amount = buff ? (buff->*field).baseAmount : 0;
    ShowIfChanged(text, memo, {.a = amount, .translations = translations}, amount >= 1,
                  [&] { return UiTexts::Format(FormatOf(term, 1), UiTexts::Number(amount)); });
  };
  show(uiHealth.Get(), memos_.health, &Buff::recoveryHp, "_Health recovery:");
  show(uiEnergy.Get(), memos_.energy, &Buff::recoveryMp, "_Energy recovery:");
  show(uiFood.Get(), memos_.food, &Buff::recoveryFood, "_Hunger recovery:");
  show(uiWater.Get(), memos_.water, &Buff::recoveryWater, "_Thirst recovery:");
}

void UICharacterItem::UpdateTexts(uint64_t translations) {
  // An empty slot is a blank card; the unknown item's texts are for a record naming no item.
  const bool empty = IsEmptySlot();
  // May be null for an empty slot. Below, it is read behind a test of `item`, `equipment` or
  // `petItem`, which are null in that case, or behind a test of its own.
  const CharacterItem* record = GetCharacterItem();
  const BaseItem* item = empty ? nullptr : record->GetItem();
  const IEquipmentItem* equipment = empty ? nullptr : record->GetEquipmentItem();
  const IPetItem* petItem = empty ? nullptr : record->GetPetItem();
  const int16_t level = data_.targetLevel;
  // The key of a text made from the item definition alone (definitions do not change in play).
  const CardTextKey ofItem{.source = item, .flags = empty ? 1u : 0u, .translations = translations};
  auto unknownTitle = [empty] { return empty ? std::string() : UiTexts::UnknownTitle(); };
  if (TextWrapper* t = uiTextTitle.Get()) {
    // Level 1 is the unrefined state, so the suffix starts at level 2 and shows one less: level 3
    // gives "Name +2". The key holds the level only when the suffix is shown, so other level
    // changes do not rewrite the title.
    const bool refined = item && equipment && !dontAppendRefineLevelToTitle && level >= 2;
    WriteIfChanged(t, memos_.title,
                   {.source = item,
                    .a = refined ? level : 0,
                    .flags = (empty ? 1u : 0u) | (refined ? 2u : 0u),
                    .translations = translations},
                   [&] {
                     std::string name = item ? UiTexts::Translate(item->EntityName()) : unknownTitle();
                     return refined ? UiTexts::Format("{0} +{1}", {name, UiTexts::Number(level - 1)})
                                    : UiTexts::Format("{0}", name);
                   });
  }
  if (TextWrapper* t = uiTextDescription.Get())
    WriteIfChanged(t, memos_.description, ofItem, [&] {
      return item ? UiTexts::Translate(item->EntityDescription())
                  : (empty ? std::string() : UiTexts::UnknownDescription());
    });
  if (TextWrapper* t = uiTextRarity.Get())
    WriteIfChanged(t, memos_.rarity, ofItem, [&] {
      return item ? UiTexts::Format(FormatOf("_Rarity:", 1), UiTexts::Translate(item->RarityTitle())) : unknownTitle();
    });
  if (TextWrapper* t = uiTextLevel.Get()) {
    // An equipment item shows its level as "+N" (or "Level: N" by default), a pet its level.
    const bool asLevel = equipment ? showLevelAsDefault : true;
    ShowIfChanged(t, memos_.level,
                  {.source = item, .a = level, .flags = asLevel ? 1u : 0u, .translations = translations},
                  equipment || petItem, [&] {
                    // At level 3 the two forms read 3 after the translated level term, or "+2".
                    // Unlike the title, this line also shows level 1, as "+0".
                    return asLevel ? UiTexts::Format(FormatOf("_Level:", 1), UiTexts::Number(level))
                                   : UiTexts::Format("+{0}", UiTexts::Number(level - 1));
                  });
  }
  if (Engine::Image* icon = imageIcon.Get()) ViewIcons::Show(icon, item);
  if (TextWrapper* t = uiTextSellPrice.Get()) {
    // A card without an item shows a price of 0 rather than hiding the line. The key needs no
    // item, since equal prices give equal texts; the weight line works the same way.
    const int64_t price = item ? item->GetSellPrice() : 0;
    WriteIfChanged(t, memos_.sellPrice, {.a = price, .translations = translations},
                   [&] { return UiTexts::Format(FormatOf("_Price:", 1), UiTexts::Number(price)); });
  }
  if (TextWrapper* t = uiTextStack.Get()) {
    const int64_t amount = item ? record->amount : 0;
    const int64_t maxStack = item ? item->GetMaxStack() : 0;
    // Items that do not stack hide this line unless showAmountWhenMaxIsOne is set. A stack of 5
    // with a maximum of 20 reads "5/20". The pattern has no translated words, so the key leaves
    // the translations out.
    ShowIfChanged(t, memos_.stack, {.a = amount, .b = maxStack}, !empty && (showAmountWhenMaxIsOne || maxStack > 1),
                  [&] {
                    return UiTexts::Format("{0}/{1}", {UiTexts::Number(amount), std::to_string(maxStack)});
                  });
  }
  const float maxDurability = equipment ? equipment->GetMaxDurability() : 0;
  if (Engine::GameObject* gage = durabilityGageObj.Get()) {
    // The gauge shows for any equipment, while the durability text below also needs a maximum
    // above zero.
    gage->SetActive(equipment != nullptr);
    if (equipment) durabilityGage.Update(record->durability, maxDurability);
  }
  if (TextWrapper* t = uiTextDurability.Get()) {
    // Rounded before they become the key, so slow wear does not rewrite the text: 87.4 and 87.3
    // both key as 87.
    const float current = std::round(record ? record->durability : 0.f), most = std::round(maxDurability);
    ShowIfChanged(
        t, memos_.durability,
        {.a = std::bit_cast<int32_t>(current), .b = std::bit_cast<int32_t>(most), .translations = translations},
        equipment && maxDurability > 0, [&] {
          return UiTexts::Format(FormatOf("_Durability:", 2), {UiTexts::N0(current), UiTexts::N0(most)});
        });
  }
  if (TextWrapper* t = uiTextWeight.Get()) {
    const float weight = item ? item->GetWeight() : 0.f;
    // The float goes into the integer key by its bits. A plain conversion would turn both 0.25 and
    // 0.75 into 0, and the old weight would stay on the card.
    WriteIfChanged(t, memos_.weight, {.a = std::bit_cast<int32_t>(weight), .translations = translations},
                   [&] { return UiTexts::Format(FormatOf("_Weight:", 1), UiTexts::N2(weight)); });
  }
  // Stat bonuses at the shown level (an equipment item), or what a socket enhancer adds.
  auto showStats = [&](UICharacterStats* view, bool rate) {
    if (!view) return;
    CharacterStats stats;
    // Equipment takes its bonuses at the shown level, so the next-level card gets different
    // numbers from the same record. An enhancer's effect is taken as defined, without the level.
    // Anything else leaves the stats empty, which hides the view.
    if (equipment) {
      stats = (rate ? equipment->GetIncreaseStatsRate() : equipment->GetIncreaseStats()).GetCharacterStats(level);
    } else if (const ISocketEnhancerItem* enhancer = SocketEnhancerItem()) {
      stats = rate ? enhancer->GetSocketEnhanceEffect().statsRate : enhancer->GetSocketEnhanceEffect().stats;
    }
    if (CharacterRelatesDataExtension::IsEmpty(stats)) {
      HideSubView(view);
      return;
    }
    // Both settings are made before SetData, so they are in place when the view receives the
    // stats.
    view->displayType = rate ? UICharacterStats::DisplayType::Rate : UICharacterStats::DisplayType::Simple;
    view->isBonus = true;
    view->Show();
    view->SetData(stats);
  };
  showStats(uiIncreaseStats.Get(), false);
  showStats(uiIncreaseStatsRate.Get(), true);
  if (TextWrapper* t = uiTextExp.Get()) {
    const bool hasPet = petItem && petItem->GetPetEntity();
    int32_t current = 0, next = 0;
    if (hasPet) {
      const int32_t nextLevelExp = record->GetNextLevelExp();
      const std::vector<int32_t>& tree = GameInstance::Instance()->ExpTree();
      // Without a next level the record's own exp is not used: both numbers come from the tree
      // entry at level - 2, so the line reads as full. Level 5 uses entry 3 and needs a tree of at
      // least four entries; below level 3, or past the end of the tree, it shows 0 and 0.
      if (nextLevelExp >= 1) {
        current = record->exp;
        next = nextLevelExp;
      } else if (level >= 3 && static_cast<size_t>(level - 2) < tree.size()) {
        current = next = tree[static_cast<size_t>(level - 2)];
      }
    }
    ShowIfChanged(t, memos_.exp, {.a = current, .b = next, .translations = translations}, hasPet, [&] {
      return UiTexts::Format(FormatOf("_Experience:", 2), {UiTexts::Number(current), UiTexts::Number(next)});
    });
  }
  // The entities' titles are theirs to change, so these lines are made on every redraw they show.
  const IBuildingItem* building = BuildingItem();
  if (TextWrapper* t = uiTextBuilding.Get())
    SetShownMade(t, building && building->GetBuildingEntity(),
                 [&] { return UiTexts::Format(FormatOf("_Build", 1), EntityTitle(building->GetBuildingEntity())); });
  if (TextWrapper* t = uiTextPet.Get())
    SetShownMade(t, petItem && petItem->GetPetEntity(),
                 [&] { return UiTexts::Format(FormatOf("_Summon", 1), EntityTitle(petItem->GetPetEntity())); });
  const IMountItem* mount = MountItem();
  if (TextWrapper* t = uiTextMount.Get())
    SetShownMade(t, mount && mount->GetMountEntity(),
                 [&] { return UiTexts::Format(FormatOf("_Vehicle", 1), EntityTitle(mount->GetMountEntity())); });
  const ISkillItem* skill = SkillItem();
  if (TextWrapper* t = uiTextSkill.Get()) {
    const BaseSkill* using_ = skill ? skill->GetUsingSkill() : nullptr;
    SetShownMade(t, using_ != nullptr, [&] {
      return UiTexts::Format(FormatOf("_Use skill level", 2),
                             {using_->EntityName(), std::to_string(skill->GetUsingSkillLevel())});
    });
  }
}

void UICharacterItem::UpdateEquipmentViews() {
  const IEquipmentItem* equipment = EquipmentItem();
  if (UIEquipmentItemRequirement* view = uiRequirement.Get()) {
    // Equipment that asks for no level, no character and no attributes has nothing to list, so the
    // view is hidden.
    const bool asks = equipment && (equipment->GetRequirement().level != 0 || equipment->GetRequirement().character ||
                                    !equipment->GetRequireAttributeAmounts().empty());
    if (asks) {
      view->Show();
      view->SetData(equipment);
    } else {
      HideSubView(view);
    }
  }
  if (UIEquipmentSet* view = uiEquipmentSet.Get()) {
    EquipmentSet* set = equipment ? equipment->GetEquipmentSet() : nullptr;
    if (set && !set->effects.empty()) {
      // The count comes from the character's cached sets, not from this record. It stays 0 when
      // there is no character, no cache or no entry for the set, and the set's effects are still
      // shown.
      int32_t equipped = 0;
      if (const CharacterDataCache* caches = Character() ? CharacterDataCacheManager::GetCaches(Character()) : nullptr)
        if (auto it = caches->EquipmentSets().find(set); it != caches->EquipmentSets().end()) equipped = it->second;
      view->Show();
      view->SetData(UIEquipmentSetData(set, equipped));
    } else {
      HideSubView(view);
    }
  }
  if (UIEquipmentSockets* view = uiEquipmentSockets.Get()) {
    // The pointer made below refers to the list inside the record but shares ownership of the
    // whole record, so the list stays valid for as long as the view holds it.
    if (equipment && equipment->GetMaxSocket() > 0) {
      // The view shares the record's own socket list, so it reads what the record holds now.
      std::shared_ptr<std::vector<int32_t>> sockets(data_.characterItem, &data_.characterItem->Sockets());
      view->Show();
      view->SetData(UIEquipmentSocketsData(std::move(sockets), equipment->GetMaxSocket()));
    } else {
      HideSubView(view);
    }
  }
}

void UICharacterItem::SetupAndShowUIComparingEquipment(int32_t index, std::shared_ptr<CharacterItem> characterItem,
                                                       ::InventoryType inventoryType, int32_t indexOfData) {
  // An index past the available cards is ignored, so surplus matches are simply not shown.
  if (index < 0 || static_cast<size_t>(index) >= uiComparingEquipments.size()) return;
  UICharacterItem* card = uiComparingEquipments[static_cast<size_t>(index)].Get();
  if (!card || card == this) return;
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  // The compared item is one the player wears, so the card is set up with the owning character's
  // data, or null when there is no controller.
  card->Setup(UICharacterItemData(std::move(characterItem), inventoryType),
              controller ? controller->OwningCharacterData() : nullptr, indexOfData);
  card->Show();
}

void UICharacterItem::UpdateComparing() {
  // Hidden first, because the new record may match fewer worn items than the last one, or none.
  for (const auto& card : uiComparingEquipments)
    if (UICharacterItem* c = card.Get(); c && c != this) HideSubView(c);
  if (uiComparingEquipments.empty() || !IsOwningCharacter()) return;
  const ICharacterData* owning = Character();
  const CharacterItem* self = GetCharacterItem();
  int32_t next = 0;
  auto compare = [&](const CharacterItemPtr& other, ::InventoryType type, int32_t index) {
    // A worn item is not compared with itself. Skipped items return before `next` moves on, so the
    // cards are filled from the first without gaps.
    if (CharacterRelatesDataExtension::IsEmptySlot(other) || (self && other->id == self->id)) return;
    SetupAndShowUIComparingEquipment(next++, other, type, index);
  };
  const EquipWeaponsPtr weapons = const_cast<ICharacterData*>(owning)->EquipWeapons();
  if (WeaponItem() || ShieldItem()) {
    // An item that is both weapon and shield compares as a weapon. Both hands are checked, so a
    // weapon in each fills cards 0 and 1, right hand first.
    const bool weapon = WeaponItem() != nullptr;
    auto matches = [weapon](const CharacterItemPtr& hand) {
      return hand && (weapon ? hand->GetWeaponItem() != nullptr : hand->GetShieldItem() != nullptr);
    };
    if (weapons && matches(weapons->rightHand)) compare(weapons->rightHand, InventoryType::EquipWeaponRight, 0);
    if (weapons && matches(weapons->leftHand)) compare(weapons->leftHand, InventoryType::EquipWeaponLeft, 0);
  } else if (const IArmorItem* armor = ArmorItem()) {
    const auto& equipped = owning->EquipItems();
    for (int32_t i = 0; i < static_cast<int32_t>(equipped.Count()); ++i) {
      const CharacterItemPtr& other = equipped[static_cast<size_t>(i)];
      const IArmorItem* otherArmor = other ? other->GetArmorItem() : nullptr;
      // The loop does not stop at the first match: two worn pieces of the same armor type each get
      // a card, with their position in the equipped list as index.
      if (otherArmor && otherArmor->GetArmorType() == armor->GetArmorType())
        compare(other, InventoryType::EquipItems, i);
    }
  }
}

// ---- contexts and the lock countdown ----

void UICharacterItem::UpdateContexts(bool initData) {
  GamePlayUi* root = GamePlayUi::Instance();
  // False without a root, and it comes first in the conditions below, so `root` is not
  // dereferenced when null.
  const bool owning = root && IsOwningCharacter();
  // The leading :: names the enum; a plain InventoryType used as a type here would find the method
  // of that name.
  const ::InventoryType type = InventoryType();
  const bool nonEquip = type == InventoryType::NonEquipItems;
  const bool equipmentOutOfStorage = EquipmentItem() && type != InventoryType::StorageItems;
  auto pair = [initData](bool condition, bool& flag, Engine::Event<>& appear, Engine::Event<>& disappear) {
    // Between redraws an event is raised only when its condition flips: a shop dialog that stays
    // open raises the appear event once, not on each call. The flag is stored before the event, so
    // listeners run with the new state in place.
    if (!initData && condition == flag) return;
    flag = condition;
    RaiseIfListened(condition ? appear : disappear);
  };
  pair(owning && nonEquip && root->IsShopDialogVisible(), isSellItemDialogAppeared_, onNpcSellItemDialogAppear,
       onNpcSellItemDialogDisappear);
  pair(owning && equipmentOutOfStorage && root->IsRefineItemDialogVisible(), isRefineItemDialogAppeared_,
       onRefineItemDialogAppear, onRefineItemDialogDisappear);
  // The filter comes last, so it runs only while the dismantle dialog is visible.
  pair(owning && nonEquip && root->IsDismantleItemDialogVisible() && DismantleFilterAccepts(),
       isDismantleItemDialogAppeared_, onDismantleItemDialogAppear, onDismantleItemDialogDisappear);
  pair(owning && equipmentOutOfStorage && root->IsRepairItemDialogVisible(), isRepairItemDialogAppeared_,
       onRepairItemDialogAppear, onRepairItemDialogDisappear);
  pair(owning && equipmentOutOfStorage && root->IsEnhanceSocketItemDialogVisible(), isEnhanceSocketItemDialogAppeared_,
       onEnhanceSocketItemDialogAppear, onEnhanceSocketItemDialogDisappear);
  pair(owning && nonEquip && root->IsStorageDialogVisible(), isStorageDialogAppeared_, onStorageDialogAppear,
       onStorageDialogDisappear);
  pair(owning && nonEquip && root->IsDealingDialogVisibleWithDealingState(), isDealingStateEntered_,
       onEnterDealingState, onExitDealingState);
}

void UICharacterItem::UpdateUi() {
  // Every context needs an owned record, so cards of other characters have nothing to watch. A
  // hidden card keeps its flags and catches up on the first call after it is visible again.
  if (!IsOwningCharacter() || !IsVisible()) return;
  UpdateContexts(false);
}

void UICharacterItem::Update() {
  UIDataForCharacter::Update();
  UpdateLockCountdown();
}

void UICharacterItem::UpdateLockCountdown() {
  // While no countdown runs, the record is looked at on every update. Once a time is taken over,
  // it is counted down locally and the record is not read again until it reaches zero. A record
  // saying 5 starts at 5; one saying 1 or less counts as unlocked, so the last second does not
  // start a new countdown.
  if (lockRemainsDuration_ <= 0) {
    const CharacterItem* record = GetCharacterItem();
    lockRemainsDuration_ = record ? record->lockRemainsDuration : 0;
    if (lockRemainsDuration_ <= 1) lockRemainsDuration_ = 0;
  } else {
    lockRemainsDuration_ -= Engine::Time::DeltaTime();
    if (lockRemainsDuration_ < 0) lockRemainsDuration_ = 0;
  }
  if (TextWrapper* t = uiTextLockRemainsDuration.Get())
    SetShown(t, lockRemainsDuration_ > 0, UiTexts::Format("{0}", UiTexts::N0(std::round(lockRemainsDuration_), false)));
}

void UICharacterItem::OnDisable() {
  UIDataForCharacter::OnDisable();
  // Drops the local countdown, which stands still while the card is disabled, so the next update
  // reads the time from the record again.
  lockRemainsDuration_ = 0;
}

void UICharacterItem::Awake() {
  // As a list row: its marker is the direct child "Selected" and the button on it selects it.
  Engine::ChildBinding::Bind(objectSelected, GetGameObject(), "Selected");
  // Runs after the marker is bound, so objectSelected is already set when the base class wakes.
  UIDataForCharacter::Awake();
  // The button is optional; a card without one just cannot be selected by its own click.
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickSelect(); });
  BindParts();
}

void UICharacterItem::BindParts() {
  // Both Awake and the first UpdateData come here, in either order, and the search through the
  // children is made once. Children added later under these names are not picked up.
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(imageIcon, self, "Icon");
  NamedChildren::Bind(uiTextTitle, self, "Title");
  NamedChildren::Bind(uiTextDescription, self, "Description");
  NamedChildren::Bind(uiTextRarity, self, "Rarity");
  NamedChildren::Bind(uiTextLevel, self, "Level");
  NamedChildren::Bind(uiTextSellPrice, self, "SellPrice");
  NamedChildren::Bind(uiTextStack, self, "Stack");
  NamedChildren::Bind(uiTextDurability, self, "Durability");
  NamedChildren::Bind(uiTextWeight, self, "Weight");
  NamedChildren::Bind(uiTextExp, self, "Exp");
  NamedChildren::Bind(uiTextLockRemainsDuration, self, "LockRemainsDuration");
  NamedChildren::Bind(uiTextBuilding, self, "Building");
  NamedChildren::Bind(uiTextPet, self, "Pet");
  NamedChildren::Bind(uiTextMount, self, "Mount");
  NamedChildren::Bind(uiTextSkill, self, "Skill");
  NamedChildren::Bind(uiHealth, self, "Health");
  NamedChildren::Bind(uiEnergy, self, "Energy");
  NamedChildren::Bind(uiFood, self, "Food");
  NamedChildren::Bind(uiWater, self, "Water");
  NamedChildren::Bind(uiIncreaseStats, self, "Stats");
  NamedChildren::Bind(uiIncreaseStatsRate, self, "StatsRate");
  NamedChildren::Bind(uiRequirement, self, "Requirement");
  NamedChildren::Bind(uiEquipmentSet, self, "EquipmentSet");
  NamedChildren::Bind(uiEquipmentSockets, self, "Sockets");
  // The gauge has two parts of its own: the image on the gauge object and a "Text" child looked up
  // under the gauge, not under the card. Parts that are already set are kept.
  if (Engine::GameObject* gage = NamedChildren::Find(self, "DurabilityGage")) {
    NamedChildren::BindObject(durabilityGageObj, self, "DurabilityGage");
    if (!durabilityGage.imageGage.Get()) durabilityGage.imageGage = gage->GetComponent<Engine::Image>();
    if (!durabilityGage.textValue.Get()) NamedChildren::Bind(durabilityGage.textValue, *gage, "Text");
  }
}

}  // namespace Varkendel
