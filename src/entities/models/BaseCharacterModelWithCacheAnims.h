#pragma once

#include <concepts>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/records/BaseGameData.h"
#include "engine/core/GameObject.h"
#include "entities/models/BaseCharacterModel.h"
#include "entities/models/IAnimsEntries.h"

namespace Varkendel {

// A character model whose weapon-type and skill entries are looked up by data id: the two maps
// are built once per model object, on the first look-up, from the model's authored lists, and
// are not rebuilt (later changes to the lists are not seen).
template <std::derived_from<IWeaponAnims> TWeaponAnims, std::derived_from<ISkillAnims> TSkillAnims>
class BaseCharacterModelWithCacheAnims : public BaseCharacterModel {
 public:
  struct CacheAnimations {
    std::unordered_map<int32_t, TWeaponAnims> CacheWeaponAnimations;
    std::unordered_map<int32_t, TSkillAnims> CacheSkillAnimations;

    CacheAnimations() = default;
    // Entries without a record are skipped; the later of two entries for one id wins.
    CacheAnimations(const std::vector<TWeaponAnims>& weaponAnimations,
                    const std::vector<TSkillAnims>& skillAnimations) {
      for (const TWeaponAnims& entry : weaponAnimations)
        if (const BaseGameData* data = entry.Data()) CacheWeaponAnimations.insert_or_assign(data->DataId(), entry);
      for (const TSkillAnims& entry : skillAnimations)
        if (const BaseGameData* data = entry.Data()) CacheSkillAnimations.insert_or_assign(data->DataId(), entry);
    }
  };

  // This model object's maps (built on the first read).
  const CacheAnimations& CacheAnims() {
    auto& all = AllCacheAnims();
    const int32_t key = GetGameObject().InstanceId();
    auto it = all.find(key);
    if (it == all.end()) it = all.emplace(key, CacheAnimations(GetWeaponAnims(), GetSkillAnims())).first;
    return it->second;
  }
  const CacheAnimations& GetAnims() { return CacheAnims(); }

  // Every model object's maps of this entry type pair, by the object's instance id.
  static std::unordered_map<int32_t, CacheAnimations>& AllCacheAnims() {
    static std::unordered_map<int32_t, CacheAnimations> all;
    return all;
  }

  virtual const std::vector<TWeaponAnims>& GetWeaponAnims() const = 0;
  virtual const std::vector<TSkillAnims>& GetSkillAnims() const = 0;

 protected:
  // The maps of a destroyed model are released (instance ids are never reused).
  void OnDestroy() override {
    AllCacheAnims().erase(GetGameObject().InstanceId());
    BaseCharacterModel::OnDestroy();
  }
};

}  // namespace Varkendel
