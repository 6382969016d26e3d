#pragma once

#include "definitions/driving/LocationData.h"

namespace GameAssets::Scripts::Data {

// A car dealership.
class VehicleSalesData : public ServiceLocationData {};

}  // namespace GameAssets::Scripts::Data
