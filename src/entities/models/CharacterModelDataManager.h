#pragma once

#include <optional>
#include <vector>

#include "entities/models/CharacterAnimations.h"

namespace Varkendel {

// The authoring tools' clipboard of animation settings, copied from one model to another. No
// game code uses it.
class CharacterModelDataManager {
 public:
  static void CopyDefaultAnimations(const DefaultAnimations& animations) { defaultAnimations_ = animations; }
  static void CopyWeaponAnimations(const std::vector<WeaponAnimations>& animations) { weapons_ = animations; }
  static void CopySkillAnimations(const std::vector<SkillAnimations>& animations) { skills_ = animations; }
  // The stored copy (none before a copy).
  static std::optional<DefaultAnimations> PasteDefaultAnimations() { return defaultAnimations_; }
  // A new list of the stored entries; none when nothing or an empty list was stored.
  static std::optional<std::vector<WeaponAnimations>> PasteWeaponAnimations() {
    return weapons_ && !weapons_->empty() ? weapons_ : std::nullopt;
  }
  static std::optional<std::vector<SkillAnimations>> PasteSkillAnimations() {
    return skills_ && !skills_->empty() ? skills_ : std::nullopt;
  }

 private:
  static inline std::optional<DefaultAnimations> defaultAnimations_;
  static inline std::optional<std::vector<WeaponAnimations>> weapons_;
  static inline std::optional<std::vector<SkillAnimations>> skills_;
};

}  // namespace Varkendel
