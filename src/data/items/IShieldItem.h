/*
 * Adds no methods; the type alone sets shields apart from other defend equipment.
 */
#pragma once

#include "data/items/IDefendEquipmentItem.h"

class IShieldItem : public virtual IDefendEquipmentItem {};
