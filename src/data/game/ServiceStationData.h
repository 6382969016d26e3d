#pragma once

#include "data/game/LocationData.h"

namespace GameAssets::Scripts::Data {

// A service station.
class ServiceStationData : public ServiceLocationData {};

}  // namespace GameAssets::Scripts::Data
