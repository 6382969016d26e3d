#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

namespace GameAssets::Scripts::Interface {

// The side an element slides in from.
#define SLIDE_TYPE_VALUES(X) X(FromBottom, 0) X(FromTop, 1) X(FromLeft, 2) X(FromRight, 3)
enum class SlideType : int32_t { SLIDE_TYPE_VALUES(ENGINE_ENUM_VALUE) };

}  // namespace GameAssets::Scripts::Interface

ENGINE_ENUM_NAMES(GameAssets::Scripts::Interface::SlideType, SLIDE_TYPE_VALUES);
#undef SLIDE_TYPE_VALUES
