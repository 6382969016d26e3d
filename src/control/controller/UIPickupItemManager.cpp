/*
 * Keeps the pickup list in step with the item drops near the player. Awake creates a separate
 * detector object whose update callback leads to OnUpdate, which rebuilds all records and switches
 * the list and signal objects. OnDestroy takes the detector down again.
 */
#include "control/controller/UIPickupItemManager.h"

#include <memory>
#include <string>

#include "control/controller/NearbyEntityDetector.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"
#include "entities/drops/ItemDropEntity.h"
#include "screens/items/UIPickupItemList.h"

namespace Varkendel {

void UIPickupItemManager::Awake() {
  // Laid out in one template with its list, the manager finds the list below itself.
  if (!uiList.Get()) uiList = GetGameObject().GetComponentInChildren<UIPickupItemList>(true);
  Engine::GameObject* object = Engine::GameObject::Create(GetWorld(), "_ItemDropEntityDetector");
  NearbyEntityDetector* detector = object->AddComponent<NearbyEntityDetector>();
  const GameInstance* game = GameInstance::Instance();
  // Without a game instance the radius is 0.
  detector->detectingRadius = game ? game->pickUpItemDistance : 0;
  detector->Finds().findItemDrop = true;
  // The callback holds a reference rather than a bare pointer, so a call after the manager is gone
  // does nothing.
  detector->lists.onUpdateList = [self = Engine::Ref<UIPickupItemManager>(this)] {
    if (UIPickupItemManager* manager = self.Get()) manager->OnUpdate();
  };
  detector_ = detector;
}

void UIPickupItemManager::OnDestroy() {
  if (NearbyEntityDetector* detector = detector_.Get()) {
    // The callback goes first, so that removing the detector cannot trigger another list update
    // during teardown.
    detector->lists.onUpdateList = nullptr;
    GetWorld().Destroy(&detector->GetGameObject());
  }
}

void UIPickupItemManager::OnUpdate() {
  NearbyEntityDetector* detector = detector_.Get();
  std::vector<std::shared_ptr<CharacterItem>> records;
  if (detector) {
    for (const auto& entry : detector->lists.itemDrops) {
      auto* drop = dynamic_cast<ItemDropEntity*>(entry.Get());
      if (!drop) continue;
      const ItemDropData& data = drop->GetItemDropData();
      std::shared_ptr<CharacterItem> record = CharacterItem::Create(data.dataId, data.level, data.amount);
      // The record takes the drop's object id, so a list row can be traced to its drop: object 42
      // becomes "42".
      record->id = std::to_string(drop->ObjectId());
      records.push_back(std::move(record));
    }
  }
  const bool any = !records.empty();
  if (UIPickupItemList* list = uiList.Get()) {
    list->UpdateData(records);
    if (any && !list->IsVisible()) list->Show();
    if (!any && list->IsVisible()) list->Hide();
  }
  for (const auto& signal : signalObjects)
    if (Engine::GameObject* object = signal.Get()) object->SetActive(any);
}

}  // namespace Varkendel
