/*
 * One list macro feeds both the enum and its name table, so a new label is added in a single
 * place.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

namespace GameAssets::Scripts::Interface {

// What a toast or warning says besides a value.
#define NOTIFICATION_LABEL_TYPE_VALUES(X) \
  X(None, 0)                              \
  X(Unlocked, 1) X(NoEnergy, 2) X(NoFuel, 3) X(HighDamage, 4) X(LowHealth, 5) X(SaveFailed, 6) X(ProfileDamaged, 7)
// Unlocked has a text for toasts only; shown as a warning, it and None give an empty text.
enum class NotificationLabelType : int32_t { NOTIFICATION_LABEL_TYPE_VALUES(ENGINE_ENUM_VALUE) };

}  // namespace GameAssets::Scripts::Interface

ENGINE_ENUM_NAMES(GameAssets::Scripts::Interface::NotificationLabelType, NOTIFICATION_LABEL_TYPE_VALUES);
#undef NOTIFICATION_LABEL_TYPE_VALUES
