#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "definitions/character/CharacterItem.h"
#include "definitions/stats/ItemAmount.h"
#include "entities/building/StorageEntity.h"
#include "kinds/hud_api/BuildingKindMarkers.h"

namespace Varkendel {

// What a campfire burns and converts: the input item and the amount used per conversion,
// whether it is fuel, the seconds per conversion and what comes out (no item: nothing).
struct ConvertItem {
  ItemAmount item;
  bool isFuel = false;
  float convertInterval = 0;
  ItemAmount convertedItem;

  template <class V>
  void Fields(V& v) {
    v("item", item);
    v("isFuel", isFuel);
    v("convertInterval", convertInterval);
    v("convertedItem", convertedItem);
  }
};

// A storage that burns while it holds fuel and converts the items it holds on their intervals of
// real time; its burning state goes into the piece's extra save text. A conversion that does not
// fit into the storage is dropped beside it.
class CampFireEntity : public StorageEntity, public ICampFireBuilding {
 public:
  std::vector<Varkendel::ConvertItem> convertItems;

  template <class V>
  void Fields(V& v) {
    StorageEntity::Fields(v);
    v("convertItems", convertItems);
  }

  EntityEvent<> onInitialTurnOn, onInitialTurnOff, onTurnOn, onTurnOff;

  bool IsTurnOn() const { return isTurnOn.Value(); }
  void SetIsTurnOn(bool value) { isTurnOn.Set(value); }
  float TurnOnElapsed() const { return turnOnElapsed.Value(); }
  void SetTurnOnElapsed(float value) { turnOnElapsed.Set(value); }
  void TurnOn();
  void TurnOff();
  bool CanTurnOn();
  std::string ExtraData() const override;
  void SetExtraData(std::string value) override;
  // The countdown of the item of that data id being converted, if one runs.
  const std::map<int32_t, float>& ConvertRemainsDuration() const { return convertRemainsDuration_; }

 protected:
  void PrepareRelatesData() override;
  void SetupNetElements() override;
  void OnSetup() override;
  void EntityOnDestroy() override;
  void EntityUpdate() override;
  // Takes the entry's input out of the storage and puts its output in (or beside the fire).
  void ConvertItem(const Varkendel::ConvertItem& entry);

  Engine::SyncField<bool> isTurnOn{this};
  Engine::SyncField<float> turnOnElapsed{this};

 private:
  void MakeCaches();
  std::vector<CharacterItemPtr> StorageItems();

  std::map<int32_t, float> convertRemainsDuration_;
  std::map<int32_t, Varkendel::ConvertItem> fuelItems_, convertCache_;
  bool cachesMade_ = false;
  uint64_t isTurnOnHandle_ = 0;
};

}  // namespace Varkendel
