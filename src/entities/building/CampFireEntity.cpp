/*
 * Burns fuel and converts stored items on the server, and shows the fire's state to clients
 * through two synced values. EntityUpdate drives it: while lit, it checks the fuel, advances the
 * burning time, counts down per item id and calls ConvertItem when a countdown ends. Storage is
 * reached through IBuildingNetwork, so items are changed by request rather than in place.
 * ExtraData and SetExtraData carry the lit flag and the burning time through a save; running
 * countdowns are not part of that text.
 */
#include "entities/building/CampFireEntity.h"

#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "entities/building/CampFireSaveText.h"
#include "entities/building/IBuildingNetwork.h"
#include "entities/drops/ItemDropEntity.h"

namespace Varkendel {

void CampFireEntity::PrepareRelatesData() {
  StorageEntity::PrepareRelatesData();
  std::vector<BaseItem*> items;
  for (const Varkendel::ConvertItem& entry : convertItems) {
    if (entry.item.item) items.push_back(entry.item.item);
    if (entry.convertedItem.item) items.push_back(entry.convertedItem.item);
  }
  GameInstance::AddItems(items);
}

void CampFireEntity::SetupNetElements() {
  StorageEntity::SetupNetElements();
  isTurnOn.delivery = Engine::Delivery::ReliableOrdered;
  isTurnOn.mode = Engine::SyncMode::ServerToClients;
  turnOnElapsed.delivery = Engine::Delivery::Sequenced;
  turnOnElapsed.mode = Engine::SyncMode::ServerToClients;
}

void CampFireEntity::OnSetup() {
  StorageEntity::OnSetup();
  // The handle is kept so that EntityOnDestroy can remove this listener, which captures the
  // object.
  isTurnOnHandle_ = isTurnOn.onChange.Add([this](bool isInitial, const bool& on) {
    if (isInitial) (on ? onInitialTurnOn : onInitialTurnOff).Invoke();
    else (on ? onTurnOn : onTurnOff).Invoke();
  });
}

void CampFireEntity::EntityOnDestroy() {
  StorageEntity::EntityOnDestroy();
  if (isTurnOnHandle_) isTurnOn.onChange.Remove(isTurnOnHandle_);
  isTurnOnHandle_ = 0;
}

void CampFireEntity::MakeCaches() {
  // Built once, on the first CanTurnOn, so later edits to convertItems do not reach the maps. Of
  // two entries for one item, the later wins in convertCache_.
  if (cachesMade_) return;
  cachesMade_ = true;
  for (const Varkendel::ConvertItem& entry : convertItems) {
    if (!entry.item.item) continue;
    const int32_t dataId = entry.item.item->DataId();
    convertCache_[dataId] = entry;
    if (entry.isFuel) fuelItems_[dataId] = entry;
  }
}

std::vector<CharacterItemPtr> CampFireEntity::StorageItems() {
  IBuildingNetwork* network = BuildingNetwork::Of(GetWorld());
  return network ? network->GetStorageEntityItems(this) : std::vector<CharacterItemPtr>{};
}

bool CampFireEntity::CanTurnOn() {
  MakeCaches();
  // With no fuel configured the fire needs none and can burn at any time.
  if (fuelItems_.empty()) return true;
  for (const CharacterItemPtr& stack : StorageItems()) {
    if (!stack || stack->amount <= 0) continue;
    auto fuel = fuelItems_.find(stack->dataId);
    // One stack must hold the full amount: for a fuel amount of 3, two stacks of 2 do not light
    // the fire.
    if (fuel != fuelItems_.end() && stack->amount >= fuel->second.item.amount) return true;
  }
  return false;
}

void CampFireEntity::TurnOn() {
  if (!CanTurnOn()) return;
  SetIsTurnOn(true);
  SetTurnOnElapsed(0);
}

void CampFireEntity::TurnOff() {
  SetIsTurnOn(false);
  SetTurnOnElapsed(0);
}

void CampFireEntity::EntityUpdate() {
  StorageEntity::EntityUpdate();
  if (IsBuildMode() || !IsServer()) return;
  if (!IsTurnOn()) {
    // Forgets the progress, so a relit fire starts each item at its full interval.
    convertRemainsDuration_.clear();
    return;
  }
  // This check also fills convertCache_ before the loop below reads it.
  if (!CanTurnOn()) {
    TurnOff();
    return;
  }
  const float dt = GetWorld().GetTime().unscaledDeltaTime;
  SetTurnOnElapsed(TurnOnElapsed() + dt);
  for (const CharacterItemPtr& stack : StorageItems()) {
    if (!stack) continue;
    auto entry = convertCache_.find(stack->dataId);
    if (entry == convertCache_.end()) continue;
    const Varkendel::ConvertItem& convert = entry->second;
    if (stack->amount < convert.item.amount) {
      convertRemainsDuration_.erase(stack->dataId);
      continue;
    }
    // Starts a countdown only if none runs. With an interval of 5 s and steps of 0.5 s, the tenth
    // step reaches 0 and converts one input amount.
    auto [countdown, fresh] = convertRemainsDuration_.try_emplace(stack->dataId, convert.convertInterval);
    countdown->second -= dt;
    if (countdown->second > 0) continue;
    countdown->second = convert.convertInterval;
    ConvertItem(convert);
  }
}

void CampFireEntity::ConvertItem(const Varkendel::ConvertItem& entry) {
  IBuildingNetwork* network = BuildingNetwork::Of(GetWorld());
  if (!network || !entry.item.item) return;
  const StorageId storageId{StorageType::Building, Id()};
  network->DecreaseStorageItems(storageId, entry.item.item->DataId(), entry.item.amount);
  if (!entry.convertedItem.item) return;
  CharacterItemPtr made = CharacterItem::Create(*entry.convertedItem.item, 1, entry.convertedItem.amount);
  // The answer may come after the fire is destroyed, so the callback holds a Ref it can test
  // rather than a bare pointer.
  Engine::Ref<CampFireEntity> self(this);
  network->IncreaseStorageItems(storageId, *made, [self, made](bool success) {
    if (success || !self) return;
    ItemDropEntity::DropItem(*self.Get(), *made, {});
  });
}

std::string CampFireEntity::ExtraData() const { return CampFireSaveText::Write(IsTurnOn(), TurnOnElapsed()); }

void CampFireEntity::SetExtraData(std::string value) {
  // Starts from the current values because Read leaves a value alone when its part does not parse.
  bool on = IsTurnOn();
  float elapsed = TurnOnElapsed();
  CampFireSaveText::Read(value, on, elapsed);
  SetIsTurnOn(on);
  SetTurnOnElapsed(elapsed);
}

}  // namespace Varkendel
