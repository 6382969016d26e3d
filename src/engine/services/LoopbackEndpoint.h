#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// An http:// address on this machine only (127.0.0.0/8 or ::1). Anything else is refused, so a
// setting can never point the game at another host.
struct LoopbackEndpoint {
  std::string host;  // the literal address, without brackets
  uint16_t port = 80;
  std::string path = "/";

  // Nothing (with `error` set) for other schemes, host names, user info, other addresses or
  // control characters.
  static std::optional<LoopbackEndpoint> Parse(std::string_view url, std::string& error);
};

}  // namespace Engine
