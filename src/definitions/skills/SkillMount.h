#pragma once

#include "kinds/types/GameEntityTypes.h"

// The vehicle a skill mounts its user on.
struct SkillMount {
  Varkendel::VehicleEntity* mountEntity = nullptr;

  Varkendel::VehicleEntity* MountEntity() const { return mountEntity; }

  template <class V>
  void Fields(V& v) {
    v("mountEntity", mountEntity);
  }
};
