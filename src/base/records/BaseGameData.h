#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/records/EntityData.h"
#include "base/records/FilterCategory.h"
#include "base/records/IGameData.h"
#include "engine/assets/AssetReference.h"

// Base of every game-data record. Id is the asset's name, so the data id follows the name.
class BaseGameData : public EntityData, public IGameData {
 public:
  Engine::AssetReference entityIcon;  // sprite
  std::string entityName;
  FilterCategory filterCategory = FilterCategory::None;
  std::string entityDescription;
  float pvDistance = 12;
  float pvHeight = -0.25f;
  float pvOffset = 1;

  std::string Id() const override { return Name(); }
  virtual std::string EntityName() const { return entityName; }
  virtual std::string EntityDescription() const { return entityDescription; }
  bool Validate() override { return false; }
  void PrepareRelatesData() override {}

  // Computed on every read, through the virtual Id.
  int32_t DataId() const final;
  static int32_t MakeDataId(std::string_view id);

  template <class V>
  void Fields(V& v) {
    EntityData::Fields(v);
    v("entityIcon", entityIcon);
    v("entityName", entityName);
    v("filterCategory", filterCategory);
    v("entityDescription", entityDescription);
    v("pvDistance", pvDistance);
    v("pvHeight", pvHeight);
    v("pvOffset", pvOffset);
  }
};
