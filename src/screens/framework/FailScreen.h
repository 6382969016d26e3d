#pragma once

#include "screens/framework/SingleFullScreenNotification.h"

namespace GameAssets::Scripts::Interface {

// The full-screen fail message.
class FailScreen : public SingleFullScreenNotification<FailScreen> {};

}  // namespace GameAssets::Scripts::Interface
