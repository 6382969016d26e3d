#pragma once

#include "definitions/driving/LocationData.h"

namespace GameAssets::Scripts::Data {

// A fuel station.
class FuelStationData : public ServiceLocationData {};

}  // namespace GameAssets::Scripts::Data
