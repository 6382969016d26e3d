#pragma once

#include "data/game/LocationData.h"

namespace GameAssets::Scripts::Data {

// A hospital.
class HospitalData : public ServiceLocationData {};

}  // namespace GameAssets::Scripts::Data
