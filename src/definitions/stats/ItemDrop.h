#pragma once

// The drop records of monsters and harvestables.

#include <cstdint>
#include <functional>
#include <vector>

#include "definitions/items/BaseItem.h"
#include "definitions/items/WeaponType.h"
#include "engine/assets/DataAsset.h"

// A monster's drop candidate: dropped with `dropRate` (0 to 1) when picked.
struct ItemDrop {
  BaseItem* item = nullptr;
  int16_t amount = 0;
  float dropRate = 0;

  template <class V>
  void Fields(V& v) {
    v("item", item);
    v("amount", amount);
    v("dropRate", dropRate);
  }
};

// A drop list several monsters share.
class ItemDropTable : public Engine::DataAsset {
 public:
  std::vector<ItemDrop> randomItems;

  template <class V>
  void Fields(V& v) {
    DataAsset::Fields(v);
    v("randomItems", randomItems);
  }
};

// A harvest yield: chosen by weight, amount in proportion to the harvest damage.
struct ItemDropByWeight {
  BaseItem* item = nullptr;
  float amountPerDamage = 0;
  int32_t randomWeight = 0;

  friend bool operator==(const ItemDropByWeight&, const ItemDropByWeight&) = default;

  template <class V>
  void Fields(V& v) {
    v("item", item);
    v("amountPerDamage", amountPerDamage);
    v("randomWeight", randomWeight);
  }
};

// Orders yields as keys of a weight table, where identical ones collapse into one.
struct ItemDropByWeightLess {
  bool operator()(const ItemDropByWeight& a, const ItemDropByWeight& b) const {
    if (a.item != b.item) return std::less<BaseItem*>()(a.item, b.item);
    if (a.amountPerDamage != b.amountPerDamage) return a.amountPerDamage < b.amountPerDamage;
    return a.randomWeight < b.randomWeight;
  }
};

// How well one weapon type harvests, and what it yields.
struct HarvestEffectiveness {
  WeaponType* weaponType = nullptr;
  float damageEffectiveness = 0;
  std::vector<ItemDropByWeight> items;

  template <class V>
  void Fields(V& v) {
    v("weaponType", weaponType);
    v("damageEffectiveness", damageEffectiveness);
    v("items", items);
  }
};
