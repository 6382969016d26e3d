// Trading between two players: the partner link, the request hand-shake, the offers, the locks
// and confirmations, and the exchange made by whichever side confirms second.
#include <cstdint>
#include <limits>
#include <vector>

#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/net_api/IGameNetworkManager.h"

namespace Varkendel {

namespace {
using Inventory = CharacterInventoryExtension;
using Type = GameMessage::Type;

// Runs the trade between two players on the server and mirrors it to both owners. A request links
// the players to each other, accepting puts both in Dealing, and then each side sets its offers,
// locks and confirms, so a side moves from None through Dealing and LockDealing to ConfirmDealing.
// The setters store a value and send it to the own owner and the partner's. The second
// confirmation checks room and gold for both, exchanges from each side in turn and resets both.
// Link and offers must last until that reset, because the exchange and the updates read them.
bool IsEmptySlot(const CharacterItemPtr& item) { return !item || item->dataId == 0 || item->amount <= 0; }

// Without a game instance the distance is 0.
float ConversationDistance(const BaseGameEntity& entity) {
  const GameInstance* instance = entity.CurrentGameInstance();
  return instance ? instance->conversationDistance : 0.0f;
}
}  // namespace

// ---- wrappers -----------------------------------------------------------------------------------

bool BasePlayerCharacterEntity::CallServerSendDealingRequest(uint32_t objectId) {
  // The name must equal the one registered in RegisterTradeCalls. The wrappers check nothing
  // themselves; state, range and distance are judged by the handler on the server.
  return Call("ServerSendDealingRequest", objectId);
}
bool BasePlayerCharacterEntity::CallServerAcceptDealingRequest() { return Call("ServerAcceptDealingRequest"); }
bool BasePlayerCharacterEntity::CallServerDeclineDealingRequest() { return Call("ServerDeclineDealingRequest"); }
bool BasePlayerCharacterEntity::CallServerSetDealingItem(int16_t itemIndex, int16_t amount) {
  return Call("ServerSetDealingItem", itemIndex, amount);
}
bool BasePlayerCharacterEntity::CallServerSetDealingGold(int32_t gold) { return Call("ServerSetDealingGold", gold); }
bool BasePlayerCharacterEntity::CallServerLockDealing() { return Call("ServerLockDealing"); }
bool BasePlayerCharacterEntity::CallServerConfirmDealing() { return Call("ServerConfirmDealing"); }
bool BasePlayerCharacterEntity::CallServerCancelDealing() { return Call("ServerCancelDealing"); }
bool BasePlayerCharacterEntity::CallOwnerReceiveDealingRequest(uint32_t objectId) {
  return Call("TargetReceiveDealingRequest", objectId);
}
bool BasePlayerCharacterEntity::CallOwnerAcceptedDealingRequest(uint32_t objectId) {
  return Call("TargetAcceptedDealingRequest", objectId);
}
// Updates come in pairs: this one tells a player about the own side, and the Another variant tells
// the same player about the partner's side. Mixing them up would show an offer in the wrong half
// of the trade.
bool BasePlayerCharacterEntity::CallOwnerUpdateDealingState(DealingState state) {
  return Call("TargetUpdateDealingState", state);
}
bool BasePlayerCharacterEntity::CallOwnerUpdateAnotherDealingState(DealingState state) {
  return Call("TargetUpdateAnotherDealingState", state);
}
bool BasePlayerCharacterEntity::CallOwnerUpdateDealingGold(int32_t gold) {
  return Call("TargetUpdateDealingGold", gold);
}
bool BasePlayerCharacterEntity::CallOwnerUpdateAnotherDealingGold(int32_t gold) {
  return Call("TargetUpdateAnotherDealingGold", gold);
}
bool BasePlayerCharacterEntity::CallOwnerUpdateDealingItems(const DealingCharacterItems& items) {
  return Call("TargetUpdateDealingItems", items);
}
bool BasePlayerCharacterEntity::CallOwnerUpdateAnotherDealingItems(const DealingCharacterItems& items) {
  return Call("TargetUpdateAnotherDealingItems", items);
}

// Requests of the owner are bound with ToServer and the answers with ToOwner. A new trade call
// needs an entry here as well as its wrapper, both under the same name.
void BasePlayerCharacterEntity::RegisterTradeCalls(Engine::RemoteCalls& calls) {
  using Self = BasePlayerCharacterEntity;
  calls.ToServer("ServerSendDealingRequest", &Self::ServerSendDealingRequest);
  calls.ToServer("ServerAcceptDealingRequest", &Self::ServerAcceptDealingRequest);
  calls.ToServer("ServerDeclineDealingRequest", &Self::ServerDeclineDealingRequest);
  calls.ToServer("ServerSetDealingItem", &Self::ServerSetDealingItem);
  calls.ToServer("ServerSetDealingGold", &Self::ServerSetDealingGold);
  calls.ToServer("ServerLockDealing", &Self::ServerLockDealing);
  calls.ToServer("ServerConfirmDealing", &Self::ServerConfirmDealing);
  calls.ToServer("ServerCancelDealing", &Self::ServerCancelDealing);
  calls.ToOwner("TargetReceiveDealingRequest", &Self::TargetReceiveDealingRequest);
  calls.ToOwner("TargetAcceptedDealingRequest", &Self::TargetAcceptedDealingRequest);
  calls.ToOwner("TargetUpdateDealingState", &Self::TargetUpdateDealingState);
  calls.ToOwner("TargetUpdateAnotherDealingState", &Self::TargetUpdateAnotherDealingState);
  calls.ToOwner("TargetUpdateDealingGold", &Self::TargetUpdateDealingGold);
  calls.ToOwner("TargetUpdateAnotherDealingGold", &Self::TargetUpdateAnotherDealingGold);
  calls.ToOwner("TargetUpdateDealingItems", &Self::TargetUpdateDealingItems);
  calls.ToOwner("TargetUpdateAnotherDealingItems", &Self::TargetUpdateAnotherDealingItems);
}

// ---- owner side: the trade window follows these; the client keeps no trade state ---------------

void BasePlayerCharacterEntity::TargetReceiveDealingRequest(uint32_t objectId) {
  // The id is looked up among the objects spawned on this client. If the requester is not found
  // there, no dialog is shown.
  if (auto* requester = Manager() ? Manager()->FindSpawned<BasePlayerCharacterEntity>(objectId) : nullptr)
    onShowDealingRequestDialog.Invoke(requester);
}
void BasePlayerCharacterEntity::TargetAcceptedDealingRequest(uint32_t objectId) {
  if (auto* partner = Manager() ? Manager()->FindSpawned<BasePlayerCharacterEntity>(objectId) : nullptr)
    onShowDealingDialog.Invoke(partner);
}
void BasePlayerCharacterEntity::TargetUpdateDealingState(DealingState state) { onUpdateDealingState.Invoke(state); }
void BasePlayerCharacterEntity::TargetUpdateAnotherDealingState(DealingState state) {
  onUpdateAnotherDealingState.Invoke(state);
}
void BasePlayerCharacterEntity::TargetUpdateDealingGold(int32_t gold) { onUpdateDealingGold.Invoke(gold); }
void BasePlayerCharacterEntity::TargetUpdateAnotherDealingGold(int32_t gold) {
  onUpdateAnotherDealingGold.Invoke(gold);
}
void BasePlayerCharacterEntity::TargetUpdateDealingItems(DealingCharacterItems items) {
  onUpdateDealingItems.Invoke(items);
}
void BasePlayerCharacterEntity::TargetUpdateAnotherDealingItems(DealingCharacterItems items) {
  onUpdateAnotherDealingItems.Invoke(items);
}

// ---- trade fields ------------------------------------------------------------------------------

BasePlayerCharacterEntity* BasePlayerCharacterEntity::DealingCharacter() const {
  // A pending request expires when someone looks, not by a timer. With a duration of 30, a request
  // linked at 100 is still there at 129 and is dropped by the first read at 130 or later. Once
  // this side's state has left None the link no longer expires. Without a game instance the
  // duration is 0, so a pending link is dropped at once.
  if (dealingCharacter_.Get() && dealingState_ == DealingState::None) {
    const GameInstance* instance = CurrentGameInstance();
    const double duration = instance ? instance->dealingRequestDuration : 0.0;
    if (GetWorld().GetTime().realtimeSinceStartup - dealingCharacterTime_ >= duration) dealingCharacter_ = nullptr;
  }
  return dealingCharacter_.Get();
}

bool BasePlayerCharacterEntity::LinkDealingCharacter(BasePlayerCharacterEntity& other) {
  // DealingCharacter is called on both sides rather than reading the fields, so an expired request
  // is cleared here and does not block a new one.
  if (&other == this || DealingCharacter() || other.DealingCharacter()) return false;
  const double now = GetWorld().GetTime().realtimeSinceStartup;
  // Both links are set together and with the same time, so the two sides agree on who trades with
  // whom and on when the request runs out.
  dealingCharacter_ = &other;
  other.dealingCharacter_ = this;
  dealingCharacterTime_ = now;
  other.dealingCharacterTime_ = now;
  return true;
}

void BasePlayerCharacterEntity::SendDealingState() {
  if (!IsServer()) return;
  CallOwnerUpdateDealingState(dealingState_);
  // The raw link is read here, not DealingCharacter, so sending an update cannot itself let a
  // pending request expire. The gold and item updates do the same.
  if (BasePlayerCharacterEntity* partner = dealingCharacter_.Get())
    partner->CallOwnerUpdateAnotherDealingState(dealingState_);
}

void BasePlayerCharacterEntity::SendDealingGold() {
  if (!IsServer()) return;
  CallOwnerUpdateDealingGold(dealingGold_);
  if (BasePlayerCharacterEntity* partner = dealingCharacter_.Get())
    partner->CallOwnerUpdateAnotherDealingGold(dealingGold_);
}

void BasePlayerCharacterEntity::SendDealingItems() {
  if (!IsServer()) return;
  CallOwnerUpdateDealingItems(dealingItems_);
  if (BasePlayerCharacterEntity* partner = dealingCharacter_.Get())
    partner->CallOwnerUpdateAnotherDealingItems(dealingItems_);
}

void BasePlayerCharacterEntity::SetDealingState(DealingState state) {
  dealingState_ = state;
  SendDealingState();
}

void BasePlayerCharacterEntity::SetDealingGold(int32_t gold) {
  dealingGold_ = gold;
  SendDealingGold();
}

void BasePlayerCharacterEntity::SetDealingItems(const DealingCharacterItems& items) {
  dealingItems_ = items;
  SendDealingItems();
}

void BasePlayerCharacterEntity::ClearDealingData() {
  // State and gold go through their setters, so both owners are told while the link still stands;
  // the items are emptied in place.
  SetDealingState(DealingState::None);
  SetDealingGold(0);
  dealingItems_.items.clear();
}

void BasePlayerCharacterEntity::ResetDealing(bool notify) {
  if (notify) {
    // Clearing comes before the link is dropped, because the updates reach the partner through
    // that link. In the other order the partner's window would not hear of it.
    ClearDealingData();
  } else {
    dealingState_ = DealingState::None;
    dealingGold_ = 0;
    dealingItems_.items.clear();
  }
  dealingCharacter_ = nullptr;
  // The time is restarted with the link gone; LinkDealingCharacter writes it again for the next
  // request.
  dealingCharacterTime_ = GetWorld().GetTime().realtimeSinceStartup;
}

void BasePlayerCharacterEntity::StopDealing() {
  if (BasePlayerCharacterEntity* partner = dealingCharacter_.Get()) {
    // The partner is reset only if it still points back here. If its own link has been dropped or
    // replaced in the meantime, its trade with someone else is left alone.
    if (partner->dealingCharacter_.Get() == this) partner->ResetDealing(true);
  }
  // This side is reset even without a partner, which clears whatever state a one-sided or expired
  // link left behind.
  ResetDealing(true);
}

// ---- the hand-shake --------------------------------------------------------------------------

void BasePlayerCharacterEntity::ServerSendDealingRequest(uint32_t objectId) {
  // A player with a link of its own (a request, trade or invitation) is told so; the link stays.
  if (DealingCharacter()) {
    // The checks run from the own link to the target, its link and the distance, and the first
    // that fails decides the message. Nothing is linked before all have passed.
    SendServerGameMessage(Type::CharacterIsInAnotherDeal);
    return;
  }
  auto* asked = Manager() ? Manager()->FindSpawned<BasePlayerCharacterEntity>(objectId) : nullptr;
  if (asked == this) return;  // nobody trades with themselves
  if (!asked) {
    SendServerGameMessage(Type::NotFoundCharacter);
    return;
  }
  if (asked->DealingCharacter()) {
    SendServerGameMessage(Type::CharacterIsInAnotherDeal);
    return;
  }
  if (!IsGameEntityInDistance(asked, ConversationDistance(*this), true)) {
    SendServerGameMessage(Type::CharacterIsTooFar);
    return;
  }
  // Linking tests both sides once more and changes nothing on failure, so the dialog is sent only
  // for a link that was really made.
  if (!LinkDealingCharacter(*asked)) return;
  asked->CallOwnerReceiveDealingRequest(ObjectId());
}

void BasePlayerCharacterEntity::ServerAcceptDealingRequest() {
  BasePlayerCharacterEntity* partner = DealingCharacter();
  if (!partner) {
    // This is also where a request that ran out ends up, since DealingCharacter has just dropped
    // it.
    SendServerGameMessage(Type::CannotAcceptDealingRequest);
    StopDealing();
    return;
  }
  // Only the player asked accepts, and only a request that is still pending.
  if (dealingState_ != DealingState::None || partner->dealingState_ != DealingState::None) {
    // A wrong state leaves a running trade untouched, whereas being too far away ends the request
    // for both.
    SendServerGameMessage(Type::InvalidDealingState);
    return;
  }
  if (!IsGameEntityInDistance(partner, ConversationDistance(*this), true)) {
    SendServerGameMessage(Type::CharacterIsTooFar);
    StopDealing();
    return;
  }
  // Both sides start from empty offers. Each is cleared before it enters Dealing, because clearing
  // sets the state to None and would undo the step if it came after. Each owner is then given the
  // object id of the other to open the trade window with.
  partner->ClearDealingData();
  partner->SetDealingState(DealingState::Dealing);
  partner->CallOwnerAcceptedDealingRequest(ObjectId());
  ClearDealingData();
  SetDealingState(DealingState::Dealing);
  CallOwnerAcceptedDealingRequest(partner->ObjectId());
}

void BasePlayerCharacterEntity::ServerDeclineDealingRequest() {
  // The partner is told before StopDealing, which removes the link that leads to it.
  if (BasePlayerCharacterEntity* partner = DealingCharacter())
    partner->SendServerGameMessage(Type::DealingRequestDeclined);
  SendServerGameMessage(Type::DealingRequestDeclined);
  StopDealing();
}

void BasePlayerCharacterEntity::ServerCancelDealing() {
  if (BasePlayerCharacterEntity* partner = DealingCharacter()) partner->SendServerGameMessage(Type::DealingCanceled);
  SendServerGameMessage(Type::DealingCanceled);
  StopDealing();
}

// ---- offers -------------------------------------------------------------------------------------

void BasePlayerCharacterEntity::ServerSetDealingItem(int16_t itemIndex, int16_t amount) {
  // Offers can change only in Dealing, so locking freezes this side's items and gold. The
  // partner's state is not asked, as each side locks for itself.
  if (dealingState_ != DealingState::Dealing) {
    SendServerGameMessage(Type::InvalidDealingState);
    return;
  }
  if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= NonEquipItems().Count()) return;
  const CharacterItemPtr slot = NonEquipItems()[itemIndex];
  // The amount must lie between 1 and what the slot holds. With 10 in the slot, 0 and 11 are both
  // refused and the earlier offer stays.
  if (IsEmptySlot(slot) || amount < 1 || amount > slot->amount) return;
  DealingCharacterItems items = dealingItems_;
  // A slot has at most one offer, so a new one replaces the old: offering 4 from slot 3 and then 7
  // leaves a single offer of 7, placed at the end of the list.
  for (auto it = items.items.rbegin(); it != items.items.rend(); ++it) {
    if (it->nonEquipIndex != itemIndex) continue;
    // The base of a reverse iterator points one past its element, hence the step: for a match at
    // index 1, it.base() is index 2 and next(it).base() is index 1. The erase invalidates the
    // iterator, so the loop must end right after it.
    items.items.erase(std::next(it).base());
    break;
  }
  DealingCharacterItem offer;
  offer.nonEquipIndex = itemIndex;
  // A clone is offered so that setting the amount does not shrink the stack in the bag. The goods
  // stay with their owner until the exchange, which compares this copy with the slot again.
  offer.characterItem = slot->Clone();
  offer.characterItem->amount = amount;
  items.items.push_back(std::move(offer));
  // The edited copy is handed over whole, so the stored list changes in one step and both owners
  // get the full list.
  SetDealingItems(items);
}

void BasePlayerCharacterEntity::ServerSetDealingGold(int32_t gold) {
  if (dealingState_ != DealingState::Dealing) {
    SendServerGameMessage(Type::InvalidDealingState);
    return;
  }
  // An offer outside 0 and the gold the offerer holds is refused and leaves the offer as it was.
  if (gold < 0 || gold > Gold()) return;
  SetDealingGold(gold);
}

void BasePlayerCharacterEntity::ServerLockDealing() {
  if (dealingState_ != DealingState::Dealing) {
    SendServerGameMessage(Type::InvalidDealingState);
    return;
  }
  // No request leads from LockDealing back to Dealing; a locked side can go on to confirm, or the
  // trade ends.
  SetDealingState(DealingState::LockDealing);
}

// ---- confirmation and exchange ---------------------------------------------------------------

void BasePlayerCharacterEntity::ServerConfirmDealing() {
  BasePlayerCharacterEntity* partner = DealingCharacter();
  // Both sides must have locked before either can confirm, so nobody confirms against an offer
  // that can still change. The partner may already have confirmed, which makes this the second
  // confirmation.
  if (dealingState_ != DealingState::LockDealing || !partner ||
      (partner->dealingState_ != DealingState::LockDealing && partner->dealingState_ != DealingState::ConfirmDealing)) {
    SendServerGameMessage(Type::InvalidDealingState);
    return;
  }
  SetDealingState(DealingState::ConfirmDealing);
  // The first to confirm stops here and waits. All that follows runs once, in the call of the
  // second.
  if (partner->dealingState_ != DealingState::ConfirmDealing) return;
  // This asks whether the partner can hold the own offer, so the partner is the one told that it
  // cannot carry more. The next test is the mirror image, with the messages swapped.
  if (ExchangingDealingItemsWillOverwhelming()) {
    SendServerGameMessage(Type::AnotherCharacterCannotCarryAnymore);
    partner->SendServerGameMessage(Type::CannotCarryAnymore);
    StopDealing();
    return;
  }
  if (partner->ExchangingDealingItemsWillOverwhelming()) {
    SendServerGameMessage(Type::CannotCarryAnymore);
    partner->SendServerGameMessage(Type::AnotherCharacterCannotCarryAnymore);
    StopDealing();
    return;
  }
  // Gold is checked again at the exchange: a side whose gold fell below its offer (or a partner
  // whose gold would pass the 32-bit range) ends the trade with nothing moved.
  if (!DealingGoldFits() || !partner->DealingGoldFits()) {
    SendServerGameMessage(Type::DealingCanceled);
    partner->SendServerGameMessage(Type::DealingCanceled);
    StopDealing();
    return;
  }
  // Each call moves one side's offer. If this side has 100 gold and offers 30, and the partner has
  // 50 and offers 20, the first call leaves 70 and 80, the second 90 and 60. Both need the link
  // and the offers, so StopDealing comes last.
  ExchangeDealingItemsAndGold();
  partner->ExchangeDealingItemsAndGold();
  StopDealing();
}

bool BasePlayerCharacterEntity::DealingGoldFits() const {
  const BasePlayerCharacterEntity* partner = dealingCharacter_.Get();
  if (!partner) return false;
  // The sum is made in 64 bits, since it could overflow in 32. A partner with 2,147,483,000 gold
  // and an offer of 1,000 gives 2,147,484,000, above the limit of 2,147,483,647, so the offer does
  // not fit. What the partner pays in return is not deducted, which makes the test the stricter
  // one.
  const int64_t offer = dealingGold_;
  if (offer < 0 || offer > static_cast<int64_t>(Gold())) return false;
  return static_cast<int64_t>(partner->Gold()) + offer <= std::numeric_limits<int32_t>::max();
}

bool BasePlayerCharacterEntity::ExchangingDealingItemsWillOverwhelming() const {
  const BasePlayerCharacterEntity* partner = dealingCharacter_.Get();
  // Without a partner the answer is true, the refusing one, so a missing link can never pass as
  // enough room.
  if (!partner) return true;
  std::vector<ItemAmount> items;
  for (const DealingCharacterItem& offer : dealingItems_.items) {
    if (IsEmptySlot(offer.characterItem)) continue;
    const BaseItem* item = offer.characterItem->GetItem();
    if (!item) continue;
    items.push_back(ItemAmount{const_cast<BaseItem*>(item), offer.characterItem->amount});
  }
  // The whole offer is tested at once, as items that fit one by one may not fit together. The
  // partner's own outgoing items are not taken into account.
  return Inventory::IncreasingItemsWillOverwhelming(*partner, &items);
}

void BasePlayerCharacterEntity::ExchangeDealingItemsAndGold() {
  BasePlayerCharacterEntity* partner = dealingCharacter_.Get();
  if (!partner) return;
  IGameNetworkManager* manager = CurrentGameManager();
  const GameInstance* instance = CurrentGameInstance();
  const bool limitSlots = instance && instance->IsLimitInventorySlot();
  // A working copy, from which an offer is struck once it has been matched, so it cannot be used
  // for a second slot.
  std::vector<DealingCharacterItem> offers = dealingItems_.items;
  IList<CharacterItemPtr>& carried = NonEquipItems();
  // Slots are walked from the last to the first, so if a decrease removes an entry from the list,
  // the lower indexes still to come keep their meaning.
  for (size_t i = carried.Count(); i-- > 0;) {
    const CharacterItemPtr slot = carried.At(i);
    if (IsEmptySlot(slot)) continue;
    // The offer for this slot, and only while the slot still holds that very item and enough of it.
    auto found = offers.end();
    for (auto it = offers.rbegin(); it != offers.rend(); ++it) {
      if (it->nonEquipIndex != static_cast<int32_t>(i) || !it->characterItem) continue;
      // The same index is not enough, because the slot may hold something else since the offer was
      // made; both the id and the data id must agree. An offer larger than the stack is passed
      // over too, so no more is given than is there.
      if (it->characterItem->id != slot->id || it->characterItem->dataId != slot->dataId) continue;
      if (it->characterItem->amount > slot->amount) continue;
      found = std::next(it).base();
      break;
    }
    if (found == offers.end()) continue;
    const int16_t amount = found->characterItem->amount;
    // The clone is taken from the slot as it is now, not from the copy made when the offer was
    // set; only the amount comes from the offer.
    CharacterItemPtr moving = slot->Clone();
    moving->amount = amount;
    // The partner receives first and the slot is reduced only if that worked, so an item that
    // finds no place stays with its owner instead of being lost.
    if (Inventory::IncreaseItems(*partner, *moving)) {
      if (manager) manager->SendNotifyRewardItem(partner->OwnerConnectionId(), moving->dataId, amount);
      Inventory::DecreaseItemsByIndex(carried, static_cast<int32_t>(i), amount, limitSlots);
    }
    offers.erase(found);
  }
  // Both bags are tidied only after the loop, because the offers are matched by slot index and
  // must not see slots change place halfway.
  Inventory::FillEmptySlots(*this, true);
  Inventory::FillEmptySlots(*partner, true);
  // DealingGoldFits has already shown that this cannot go below zero or past the 32-bit range, so
  // the exchange must not be called without that check.
  SetGold(Gold() - dealingGold_);
  partner->SetGold(partner->Gold() + dealingGold_);
  if (manager) manager->SendNotifyRewardGold(partner->OwnerConnectionId(), dealingGold_);
}

}  // namespace Varkendel
