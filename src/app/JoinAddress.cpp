/*
 * Splits a typed address into host and port, accepting "host", "host:port", "[host]" and
 * "[host]:port". Each refusal returns no value and, when the caller passed a string for it, the
 * reason. The host is only checked for being non-empty.
 */
#include "app/JoinAddress.h"

#include <charconv>

namespace GameAssets::Scripts::Data {

namespace {

std::optional<JoinAddress> Refuse(std::string* why, const std::string& text) {
  if (why) *why = text;
  return std::nullopt;
}

}  // namespace

std::optional<JoinAddress> JoinAddress::Parse(std::string_view text, uint16_t defaultPort, std::string* why) {
  JoinAddress out;
  out.port = defaultPort;
  // Two or more colons without brackets match neither branch below, so "::1" stays whole as the
  // host and keeps the default port.
  std::string_view host = text;
  std::string_view port;
  if (!text.empty() && text.front() == '[') {
    const size_t close = text.find(']');
    if (close == std::string_view::npos) return Refuse(why, "the '[' of the address is not closed");
    host = text.substr(1, close - 1);
    const std::string_view rest = text.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return Refuse(why, "only ':PORT' may follow the ']' of the address");
      port = rest.substr(1);
      if (port.empty()) return Refuse(why, "the port after ':' is missing");
    }
  } else if (const size_t colon = text.find(':');
             colon != std::string_view::npos && text.find(':', colon + 1) == std::string_view::npos) {
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
    if (port.empty()) return Refuse(why, "the port after ':' is missing");
  }
  // Catches "", "[]" and ":7777" alike.
  if (host.empty()) return Refuse(why, "the address is empty");
  if (!port.empty()) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The end check refuses trailing characters: "80x" parses as 80 but stops at the x. "70000"
    // parses fully and fails the range.
    if (error != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535)
      return Refuse(why, "the port '" + std::string(port) + "' is no number from 1 to 65535");
    out.port = static_cast<uint16_t>(value);
  }
  out.address = std::string(host);
  return out;
}

}  // namespace GameAssets::Scripts::Data
