/*
 * Filters the authored harvest entries into two lookups by weapon type, one for effectiveness and
 * one for weighted yields, and registers the yield items with the game instance. Both lookups come
 * from a single lazy pass that also fills the weight tables behind the randomizers.
 */
#include "definitions/stats/Harvestable.h"

#include "definitions/core/GameInstance.h"

const Harvestable::EffectivenessDictionary& Harvestable::CacheHarvestEffectivenesses() const {
  BuildCaches();
  return *caches_.effectivenesses;
}

const Harvestable::ItemsDictionary& Harvestable::CacheHarvestItems() const {
  BuildCaches();
  return *caches_.items;
}

void Harvestable::BuildCaches() const {
  if (caches_.effectivenesses && caches_.items) return;
  EffectivenessDictionary effectivenesses;
  ItemsDictionary items;
  caches_.weights.clear();
  for (const HarvestEffectiveness& entry : harvestEffectivenesses) {
    // The negated comparison also rejects NaN.
    if (!entry.weaponType || !(entry.damageEffectiveness > 0)) continue;
    effectivenesses.insert_or_assign(entry.weaponType, entry);
    ItemWeights weights;
    for (const ItemDropByWeight& drop : entry.items) {
      if (!drop.item || !(drop.amountPerDamage > 0) || drop.randomWeight < 1) continue;
      // Identical yields share one key, so two with weight 3 count as 3, not 6.
      weights[drop] = drop.randomWeight;
    }
    // The weights must sit in their final map node before the randomizer is built on them, since
    // it refers to that table.
    ItemWeights& kept = caches_.weights[entry.weaponType];
    kept = std::move(weights);
    items.insert_or_assign(entry.weaponType, ItemRandomizer(kept));
  }
  caches_.effectivenesses = std::move(effectivenesses);
  caches_.items = std::move(items);
}

void Harvestable::PrepareRelatesData() {
  BaseGameData::PrepareRelatesData();
  for (const HarvestEffectiveness& entry : harvestEffectivenesses) Varkendel::GameInstance::AddItems(entry.items);
}
