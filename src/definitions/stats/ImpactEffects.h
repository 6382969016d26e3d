#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/utils/SceneReferences.h"
#include "engine/assets/DataAsset.h"
#include "kinds/types/GameEntityTypes.h"

struct ImpactEffect {
  TagRef tag;
  Varkendel::GameEffect* effect = nullptr;

  template <class V>
  void Fields(V& v) {
    v("tag", tag);
    v("effect", effect);
  }
};

// Effects shown where a ray hits, chosen by the surface's tag.
class ImpactEffects : public Engine::DataAsset {
 public:
  Varkendel::GameEffect* defaultEffect = nullptr;
  std::vector<ImpactEffect> effects;

  // Tag text to effect, built on first read and never rebuilt; a later entry for a tag wins and
  // entries without effect are left out.
  const std::map<std::string, Varkendel::GameEffect*>& Effects() const;
  // The tag's effect, else the default one (which may be null).
  Varkendel::GameEffect* TryGetEffect(const std::string& tag) const;
  // Every effect of the dictionary and the default one go to the pools.
  void PrepareRelatesData() const;

  template <class V>
  void Fields(V& v) {
    DataAsset::Fields(v);
    v("defaultEffect", defaultEffect);
    v("effects", effects);
  }

 private:
  mutable std::optional<std::map<std::string, Varkendel::GameEffect*>> cacheEffects_;
};
