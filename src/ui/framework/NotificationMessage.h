#pragma once

#include <string>

namespace GameAssets::Scripts::Interface {

// What one toast shows: a text (may be empty) and an icon sprite (empty: the template's stays).
struct NotificationMessage {
  std::string value;
  std::string icon;
};

}  // namespace GameAssets::Scripts::Interface
