#pragma once

#include "ui/framework/ScreenBase.h"

namespace GameAssets::Scripts::Map {

// The big map's full screen: a plain screen (its window holds the big map's view, panel, zoom
// slider and racing score), so the interface manager stacks it and stops time while it is open.
class BigMapScreen : public Interface::ScreenBase {};

}  // namespace GameAssets::Scripts::Map
