#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

namespace GameAssets::Scripts::Interface {

// The art the loading screen shows: the normal one, or the medical or vehicle evacuation's.
#define LOADING_SCREEN_STATE_VALUES(X) X(NormalState, 0) X(EmergencyState, 1) X(EvacuationState, 2)
enum class LoadingScreenState : int32_t { LOADING_SCREEN_STATE_VALUES(ENGINE_ENUM_VALUE) };

}  // namespace GameAssets::Scripts::Interface

ENGINE_ENUM_NAMES(GameAssets::Scripts::Interface::LoadingScreenState, LOADING_SCREEN_STATE_VALUES);
#undef LOADING_SCREEN_STATE_VALUES
