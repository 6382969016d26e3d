#pragma once

#include "definitions/driving/LocationData.h"

namespace GameAssets::Scripts::Data {

// A hospital.
class HospitalData : public ServiceLocationData {};

}  // namespace GameAssets::Scripts::Data
