/*
 * Adds no members, but gives shields a distinct type among defend equipment.
 */
#pragma once

#include "definitions/items/IDefendEquipmentItem.h"

class IShieldItem : public virtual IDefendEquipmentItem {};
