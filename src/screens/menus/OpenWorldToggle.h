#pragma once

#include "ui/framework/ScreenBase.h"

namespace GameAssets::Scripts::Interface {

// The toggle of the open world's own screens (the pause menu, the photo mode): while another
// screen has stopped time it can only close `screen`; otherwise it opens a hidden one in the open
// world and closes it everywhere else.
void ToggleOpenWorldScreen(ScreenBase& screen);

}  // namespace GameAssets::Scripts::Interface
