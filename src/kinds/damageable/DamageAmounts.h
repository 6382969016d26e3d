#pragma once

#include <map>

#include "base/utils/MinMaxFloat.h"

class DamageElement;

namespace Varkendel {

// Damage per element as a range, handed from attackers through damage objects and hit boxes to
// the entity hit (the same map as the data layer's damage dictionary).
using DamageAmounts = std::map<::DamageElement*, MinMaxFloat>;

}  // namespace Varkendel
