#pragma once

#include <cstdint>

namespace Engine {

// The car physics' settings a game holds for its player's cars: whether the on-screen touch
// controllers may drive them, and the unit speed is counted in for the speedometer (0 km/h, any
// other value mph).
struct VehicleSettings {
  bool mobileControllerEnabled = false;
  int32_t units = 0;

  bool SpeedInMiles() const { return units != 0; }

  template <class V>
  void Fields(V& v) {
    v("mobileControllerEnabled", mobileControllerEnabled);
    v("units", units);
  }
};

}  // namespace Engine
