#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/records/BaseGameData.h"
#include "base/utils/WeightedRandomizer.h"
#include "definitions/stats/ItemDrop.h"

// Something characters gather items from (trees, rocks): how well each weapon type harvests it
// and what it yields.
class Harvestable : public BaseGameData {
 public:
  using ItemWeights = std::map<ItemDropByWeight, int32_t, ItemDropByWeightLess>;
  using ItemRandomizer = WeightedRandomizer<ItemDropByWeight, ItemWeights>;
  using EffectivenessDictionary = std::map<WeaponType*, HarvestEffectiveness, std::less<WeaponType*>>;
  using ItemsDictionary = std::map<WeaponType*, ItemRandomizer, std::less<WeaponType*>>;

  std::vector<HarvestEffectiveness> harvestEffectivenesses;
  int32_t expPerDamage = 0;

  // Both caches are built together on first read and never rebuilt. Only weapon types with an
  // effectiveness above 0 are in them; a later entry for a weapon type replaces an earlier one.
  const EffectivenessDictionary& CacheHarvestEffectivenesses() const;
  // A weighted choice among the yields with an item, an amount per damage above 0 and a weight
  // of at least 1 (possibly none of them).
  const ItemsDictionary& CacheHarvestItems() const;

  // The base step, then the items of every effectiveness entry.
  void PrepareRelatesData() override;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("harvestEffectivenesses", harvestEffectivenesses);
    v("expPerDamage", expPerDamage);
  }

 private:
  void BuildCaches() const;

  // A copy of the record starts without caches: the randomizers refer to their own tables.
  struct Caches {
    std::optional<EffectivenessDictionary> effectivenesses;
    std::optional<ItemsDictionary> items;
    // The tables the randomizers draw from; map nodes never move, so the references hold.
    std::map<WeaponType*, ItemWeights, std::less<WeaponType*>> weights;
    Caches() = default;
    Caches(const Caches&) {}
    Caches& operator=(const Caches&) {
      effectivenesses.reset();
      items.reset();
      weights.clear();
      return *this;
    }
  };
  mutable Caches caches_;
};
