#pragma once

#include "ui/framework/SingleFullScreenNotification.h"

namespace GameAssets::Scripts::Interface {

// The full-screen fail message.
class FailScreen : public SingleFullScreenNotification<FailScreen> {};

}  // namespace GameAssets::Scripts::Interface
