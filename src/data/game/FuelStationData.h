#pragma once

#include "data/game/LocationData.h"

namespace GameAssets::Scripts::Data {

// A fuel station.
class FuelStationData : public ServiceLocationData {};

}  // namespace GameAssets::Scripts::Data
