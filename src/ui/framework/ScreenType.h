#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

namespace GameAssets::Scripts::Interface {

// The persistent screens a button may open or close by name.
#define SCREEN_TYPE_VALUES(X) \
  X(None, 0) X(Options, 1) X(Store, 2) X(WorldMap, 3) X(MainMenu, 4) X(Help, 5) X(Progress, 6) X(CrossPromo, 7)
enum class ScreenType : int32_t { SCREEN_TYPE_VALUES(ENGINE_ENUM_VALUE) };

}  // namespace GameAssets::Scripts::Interface

ENGINE_ENUM_NAMES(GameAssets::Scripts::Interface::ScreenType, SCREEN_TYPE_VALUES);
#undef SCREEN_TYPE_VALUES
