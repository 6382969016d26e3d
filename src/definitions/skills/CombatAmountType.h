#pragma once

// What a hit came to, or which recovery a shown amount is; one byte on the wire. The entities
// define it; the rules name it without their namespace.
#include "kinds/entity/CombatAmountType.h"

using Varkendel::CombatAmountType;
