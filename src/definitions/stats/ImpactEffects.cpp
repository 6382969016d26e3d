/*
 * Resolves a surface tag to its hit effect through a lazily built map, falling back to the
 * default, and hands the same effects to the object pools.
 */
#include "definitions/stats/ImpactEffects.h"

#include "definitions/core/GameInstance.h"

const std::map<std::string, Varkendel::GameEffect*>& ImpactEffects::Effects() const {
  if (!cacheEffects_) {
    std::map<std::string, Varkendel::GameEffect*> built;
    for (const ImpactEffect& entry : effects)
      if (entry.effect) built[entry.tag.Tag()] = entry.effect;
    cacheEffects_ = std::move(built);
  }
  return *cacheEffects_;
}

Varkendel::GameEffect* ImpactEffects::TryGetEffect(const std::string& tag) const {
  const auto& cache = Effects();
  const auto it = cache.find(tag);
  return it != cache.end() ? it->second : defaultEffect;
}

void ImpactEffects::PrepareRelatesData() const {
  std::vector<Varkendel::GameEffect*> pooled;
  for (const auto& [tag, effect] : Effects()) pooled.push_back(effect);
  // The default is appended even when null, and an effect listed under two tags appears twice.
  pooled.push_back(defaultEffect);
  Varkendel::GameInstance::AddPoolingObjects(pooled);
}
