// Talking to NPCs, the dialog menus, and buying from and selling to NPC shops.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/skills/BaseGameplayRule.h"
#include "definitions/world/INpcDialogUser.h"
#include "definitions/world/NpcDialog.h"
#include "engine/core/Transform.h"
#include "engine/net/NetGameManager.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "entities/player/PlayerNpcDialogUser.h"
#include "kinds/damageable/DamageableEntityExtension.h"
#include "kinds/net_api/IGameNetworkManager.h"

namespace Varkendel {

namespace {
using Inventory = CharacterInventoryExtension;
// Held in 64 bits, so that the sums compared with it are 64-bit as well and can go past the limit
// without wrapping.
constexpr int64_t kMaxGold = std::numeric_limits<int32_t>::max();

bool IsEmptySlot(const CharacterItemPtr& item) { return !item || item->dataId == 0 || item->amount <= 0; }

// The NPC as a conversation partner while it is still spawned (a despawned scene NPC lingers).
const INpcDialogNpc* LiveNpc(BaseGameEntity* entity) {
  // The null test comes first. An entity that is set up but is no conversation partner gives null
  // through the dynamic_cast, so callers have one null case to handle.
  return entity && entity->IsSetUp() ? dynamic_cast<const INpcDialogNpc*>(entity) : nullptr;
}
}  // namespace

// ---- wrappers -----------------------------------------------------------------------------------

bool BasePlayerCharacterEntity::CallServerNpcActivate(uint32_t objectId) {
  // The id is wrapped because ServerNpcActivate takes a PackedObjectId, not a plain number.
  return !DamageableEntityExtension::IsDead(*this) && Call("ServerNpcActivate", PackedObjectId{objectId});
}
bool BasePlayerCharacterEntity::CallServerSelectNpcDialogMenu(uint8_t menuIndex) {
  return !DamageableEntityExtension::IsDead(*this) && Call("ServerSelectNpcDialogMenu", menuIndex);
}
bool BasePlayerCharacterEntity::CallServerBuyNpcItem(int16_t itemIndex, int16_t amount) {
  return !DamageableEntityExtension::IsDead(*this) && Call("ServerBuyNpcItem", itemIndex, amount);
}
bool BasePlayerCharacterEntity::CallServerSellItem(int16_t nonEquipIndex, int16_t amount) {
  if (DamageableEntityExtension::IsDead(*this) || nonEquipIndex < 0 ||
      static_cast<size_t>(nonEquipIndex) >= NonEquipItems().Count())
    return false;
  return Call("ServerSellItem", nonEquipIndex, amount);
}
bool BasePlayerCharacterEntity::CallServerSellItems(const std::vector<int16_t>& indexes) {
  // An empty list is not worth a request: ServerSellItems would find nothing to do.
  return !DamageableEntityExtension::IsDead(*this) && !indexes.empty() && Call("ServerSellItems", indexes);
}
bool BasePlayerCharacterEntity::CallOwnerShowNpcDialog(int32_t dataId) {
  return !DamageableEntityExtension::IsDead(*this) && Call("TargetShowNpcDialog", dataId);
}
bool BasePlayerCharacterEntity::CallOwnerShowNpcRefineItem() {
  return !DamageableEntityExtension::IsDead(*this) && Call("TargetShowNpcRefineItem");
}
bool BasePlayerCharacterEntity::CallOwnerShowNpcDismantleItem() {
  return !DamageableEntityExtension::IsDead(*this) && Call("TargetShowNpcDismantleItem");
}
bool BasePlayerCharacterEntity::CallOwnerShowNpcRepairItem() {
  return !DamageableEntityExtension::IsDead(*this) && Call("TargetShowNpcRepairItem");
}

void BasePlayerCharacterEntity::RegisterNpcCalls(Engine::RemoteCalls& calls) {
  using Self = BasePlayerCharacterEntity;
  // Each string must match the one its wrapper hands to Call, and the bound method's parameters
  // must match the wrapper's arguments. ToServer holds the player's requests, ToOwner the answers
  // that open something on the owner's side.
  calls.ToServer("ServerNpcActivate", &Self::ServerNpcActivate);
  calls.ToServer("ServerSelectNpcDialogMenu", &Self::ServerSelectNpcDialogMenu);
  calls.ToServer("ServerBuyNpcItem", &Self::ServerBuyNpcItem);
  calls.ToServer("ServerSellItem", &Self::ServerSellItem);
  calls.ToServer("ServerSellItems", &Self::ServerSellItems);
  calls.ToOwner("TargetShowNpcDialog", &Self::TargetShowNpcDialog);
  calls.ToOwner("TargetShowNpcRefineItem", &Self::TargetShowNpcRefineItem);
  calls.ToOwner("TargetShowNpcDismantleItem", &Self::TargetShowNpcDismantleItem);
  calls.ToOwner("TargetShowNpcRepairItem", &Self::TargetShowNpcRepairItem);
}

// ---- owner side ---------------------------------------------------------------------------------

void BasePlayerCharacterEntity::TargetShowNpcDialog(int32_t dataId) { onShowNpcDialog.Invoke(dataId); }
void BasePlayerCharacterEntity::TargetShowNpcRefineItem() {
  // The dialog listeners are told 0 instead of a dialog's data id before the refine event is
  // raised. The dismantle and repair versions keep the same order.
  onShowNpcDialog.Invoke(0);
  onShowNpcRefineItem.Invoke();
}
void BasePlayerCharacterEntity::TargetShowNpcDismantleItem() {
  onShowNpcDialog.Invoke(0);
  onShowNpcDismantleItem.Invoke();
}
void BasePlayerCharacterEntity::TargetShowNpcRepairItem() {
  onShowNpcDialog.Invoke(0);
  onShowNpcRepairItem.Invoke();
}

// ---- conversation -------------------------------------------------------------------------------

void BasePlayerCharacterEntity::EndNpcConversation() {
  // The conversation and the NPC it is held with are cleared together, so that later checks do not
  // find one without the other.
  npcConversation_.End();
  talkingNpc_ = nullptr;
}

void BasePlayerCharacterEntity::ServerNpcActivate(PackedObjectId objectId) {
  if (!CanDoActions() || !Manager()) return;
  auto* entity = Manager()->FindSpawned<BaseGameEntity>(objectId.value);
  // An id that leads to no object, to one not set up or to something other than an NPC gives null
  // here and ends the request.
  const INpcDialogNpc* npc = LiveNpc(entity);
  if (!npc) return;
  PlayerNpcDialogUser user(*this);
  GameMessage::Type code = GameMessage::Type::None;
  if (!npcConversation_.Activate(user, *npc, code)) {
    // On refusal the reason goes to the player, and talkingNpc_ keeps its former value.
    SendServerGameMessage(code);
    return;
  }
  // The NPC is remembered only after Activate has succeeded. It is kept as the entity, so that
  // LiveNpc can test it afresh on each later request.
  talkingNpc_ = entity;
  // Activation can succeed without opening a dialog; then there is nothing to show.
  if (npcConversation_.CurrentDialog()) CallOwnerShowNpcDialog(npcConversation_.CurrentDialogDataId());
}

void BasePlayerCharacterEntity::ServerSelectNpcDialogMenu(uint8_t menuIndex) {
  // A trading or busy player runs no NPC action; the conversation waits.
  if (!npcConversation_.CurrentDialog() || !CanDoActions()) return;
  PlayerNpcDialogUser user(*this);
  // The result can be null when the NPC is gone since the last step. It is passed on all the same,
  // and the null is used again below.
  const INpcDialogNpc* npc = LiveNpc(talkingNpc_.Get());
  GameMessage::Type code = GameMessage::Type::None;
  const bool ran = npcConversation_.SelectMenu(user, npc, menuIndex, code);
  if (!ran && code != GameMessage::Type::None) SendServerGameMessage(code);
  // Once the menu has ended the dialog, the NPC is let go as well, in step with
  // EndNpcConversation.
  if (!npcConversation_.CurrentDialog()) talkingNpc_ = nullptr;
  // The owner is told the current dialog after a menu that ran, and also when the NPC has
  // vanished, so the display follows the server's state. A refusal with the NPC still there leaves
  // the open dialog as it is.
  if (ran || !npc) CallOwnerShowNpcDialog(npcConversation_.CurrentDialogDataId());
}

bool BasePlayerCharacterEntity::IsNpcInDistance(const INpcDialogNpc& npc, float distance) const {
  // The two interfaces are joined by a cast across the object's class. An NPC that is no game
  // entity gives null and counts as out of reach.
  auto* entity = const_cast<BaseGameEntity*>(dynamic_cast<const BaseGameEntity*>(&npc));
  // The query writes only the physics' result buffer.
  return entity && const_cast<BasePlayerCharacterEntity*>(this)->IsGameEntityInDistance(entity, distance, true);
}

bool BasePlayerCharacterEntity::CanUseTalkingNpc() const {
  const INpcDialogNpc* npc = LiveNpc(talkingNpc_.Get());
  const GameInstance* instance = CurrentGameInstance();
  if (!npc || !instance || !CanDoActions()) return false;
  // The correction is added on top of the conversation distance: with 3 and 1, for example, the
  // distance passed on is 4. The position is tested at each shop request, since the player can
  // walk away with the dialog open.
  return IsNpcInDistance(*npc, instance->conversationDistance + instance->correctionDistance);
}

bool BasePlayerCharacterEntity::AccessingNpcShopDialog(NpcDialog*& dialog) const {
  // The output is reset first, so an early exit leaves null. A dialog of another type still leaves
  // its pointer set, so callers must go by the return value.
  dialog = nullptr;
  if (DamageableEntityExtension::IsDead(*this) || !npcConversation_.CurrentDialog()) return false;
  dialog = dynamic_cast<NpcDialog*>(npcConversation_.CurrentDialog());
  return dialog && dialog->type == NpcDialogType::Shop;
}

// ---- shop ---------------------------------------------------------------------------------------

bool BasePlayerCharacterEntity::SellItemAt(int16_t index, int16_t amount) {
  if (index < 0 || static_cast<size_t>(index) >= NonEquipItems().Count()) return false;
  // The pointer is copied so that the item stays reachable through slot after the stack has been
  // taken from the list.
  const CharacterItemPtr slot = NonEquipItems()[index];
  if (IsEmptySlot(slot) || amount < 1 || amount > slot->amount) return false;
  const BaseItem* item = slot->GetItem();
  const BaseGameplayRule* rule = CurrentGameplayRule();
  if (!item || !rule) return false;
  // The payment is summed in 64 bits: a sale the player's gold could not hold is refused whole.
  const int64_t income = std::max<int64_t>(0, static_cast<int64_t>(item->GetSellPrice()) * amount);
  if (static_cast<int64_t>(Gold()) + income > kMaxGold) return false;
  // The items leave first and the payment follows, so a removal that fails earns nothing.
  if (!Inventory::DecreaseItemsByIndex(*this, index, amount)) return false;
  Inventory::FillEmptySlots(*this, true);
  rule->IncreaseCurrenciesWhenSellItem(*this, *item, amount);
  return true;
}

void BasePlayerCharacterEntity::ServerSellItem(int16_t nonEquipIndex, int16_t amount) {
  NpcDialog* dialog = nullptr;
  // Two conditions have to hold at the time of the sale: a shop dialog is open, and its NPC is
  // still live and near enough.
  if (!AccessingNpcShopDialog(dialog) || !CanUseTalkingNpc()) return;
  SellItemAt(nonEquipIndex, amount);
}

void BasePlayerCharacterEntity::ServerSellItems(std::vector<int16_t> indexes) {
  NpcDialog* dialog = nullptr;
  if (!AccessingNpcShopDialog(dialog) || !CanUseTalkingNpc()) return;
  const std::set<int16_t> distinct(indexes.begin(), indexes.end());
  // Selling from the highest index down keeps the lower indexes valid when a sold stack shortens
  // the list. Repeated indexes were dropped by the set, so a slot that refills is not sold twice.
  for (auto it = distinct.rbegin(); it != distinct.rend(); ++it) {
    if (*it < 0 || static_cast<size_t>(*it) >= NonEquipItems().Count()) continue;
    const CharacterItemPtr slot = NonEquipItems()[*it];
    if (IsEmptySlot(slot)) continue;
    // The result is ignored on purpose of the loop's form: near the gold limit a dear stack can be
    // refused while a cheaper one after it still sells.
    SellItemAt(*it, slot->amount);
  }
}

void BasePlayerCharacterEntity::ServerBuyNpcItem(int16_t itemIndex, int16_t amount) {
  NpcDialog* dialog = nullptr;
  if (!AccessingNpcShopDialog(dialog) || !CanUseTalkingNpc()) return;
  // itemIndex counts in the dialog's own offer, not in the player's inventory. The amount must be
  // at least 1, so the total below takes its sign from the price.
  if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= dialog->sellItems.size() || amount < 1) return;
  const NpcSellItem& entry = dialog->sellItems[static_cast<size_t>(itemIndex)];
  const BaseGameplayRule* rule = CurrentGameplayRule();
  if (!entry.item || !rule) return;
  // The price is summed in 64 bits; a total past what gold can hold is never affordable.
  const int64_t total = static_cast<int64_t>(entry.sellPrice) * amount;
  // The rule is asked only when the total is in range, thanks to the order of the ||. A negative
  // total is refused with the same message.
  if (total < 0 || total > kMaxGold || !rule->CurrenciesEnoughToBuyItem(*this, entry, amount)) {
    SendServerGameMessage(GameMessage::Type::NotEnoughGold);
    return;
  }
  const int32_t dataId = entry.item->DataId();
  // Room is tested before anything changes. IncreaseItems is tested again below, so a failure
  // there also ends the purchase before payment.
  if (Inventory::IncreasingItemsWillOverwhelming(*this, dataId, amount)) {
    SendServerGameMessage(GameMessage::Type::CannotCarryAnymore);
    return;
  }
  // The items go in first: the player pays only for what the inventory took.
  if (!Inventory::IncreaseItems(*this, *CharacterItem::Create(*entry.item, 1, amount))) {
    SendServerGameMessage(GameMessage::Type::CannotCarryAnymore);
    return;
  }
  // Payment goes through the rule with the same entry and amount that its affordability check was
  // given.
  rule->DecreaseCurrenciesWhenBuyItem(*this, entry, amount);
  Inventory::FillEmptySlots(*this, true);
  // The notice is optional: without a manager the purchase stands and only the message is left
  // out.
  if (IGameNetworkManager* manager = CurrentGameManager())
    manager->SendNotifyRewardItem(OwnerConnectionId(), dataId, amount);
}

}  // namespace Varkendel
