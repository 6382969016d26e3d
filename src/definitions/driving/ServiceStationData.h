#pragma once

#include "definitions/driving/LocationData.h"

namespace GameAssets::Scripts::Data {

// A service station.
class ServiceStationData : public ServiceLocationData {};

}  // namespace GameAssets::Scripts::Data
