#pragma once

#include "kinds/damageable/IDamageableEntity.h"

namespace Varkendel {

// The one test of death: hit points at 0 or below.
struct DamageableEntityExtension {
  static bool IsDead(const IDamageableEntity& entity) { return entity.CurrentHp() <= 0; }
  static bool IsDead(const IDamageableEntity* entity) { return !entity || IsDead(*entity); }
};

}  // namespace Varkendel
