#pragma once

#include "ui/framework/SingleFullScreenNotification.h"

namespace GameAssets::Scripts::Interface {

// The full-screen success message.
class SuccessScreen : public SingleFullScreenNotification<SuccessScreen> {};

}  // namespace GameAssets::Scripts::Interface
