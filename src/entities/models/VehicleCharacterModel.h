#pragma once

#include <vector>

#include "definitions/driving/VehicleData.h"

namespace Varkendel {

class BaseCharacterModel;

// The models a character shows in one kind of vehicle, one per seat (seat 0 drives).
struct VehicleCharacterModel {
  GameAssets::Scripts::Data::VehicleData* vehicleType = nullptr;
  std::vector<BaseCharacterModel*> modelsForEachSeats;

  template <class V>
  void Fields(V& v) {
    v("vehicleType", vehicleType);
    v("modelsForEachSeats", modelsForEachSeats);
  }
};

}  // namespace Varkendel
