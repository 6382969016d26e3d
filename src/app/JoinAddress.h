#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace GameAssets::Scripts::Data {

// Where `roadhaven --join ADDRESS[:PORT]` joins: "192.168.1.20", "host:7780", "[::1]:7780" or
// "::1" (an IPv6 address takes brackets to carry a port).
struct JoinAddress {
  std::string address;
  uint16_t port = 0;

  // The address and port, with `defaultPort` where none is given; none with `why` for an empty
  // address, a port that is no number from 1 to 65535, or an unclosed bracket.
  static std::optional<JoinAddress> Parse(std::string_view text, uint16_t defaultPort, std::string* why = nullptr);
};

}  // namespace GameAssets::Scripts::Data
