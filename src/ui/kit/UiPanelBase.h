#pragma once

#include "ui/framework/UiPanelBase.h"

namespace Varkendel {

// The RPG windows' panels (list rows and detail views too) are the screen framework's panels.
using UiPanelBase = GameAssets::Scripts::Interface::UiPanelBase;

}  // namespace Varkendel
