#include "engine/services/LoopbackEndpoint.h"

#include <arpa/inet.h>

#include <charconv>
#include <cstring>

namespace Engine {

namespace {

bool IsLoopbackAddress(const std::string& host) {
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
  return false;
}

}  // namespace

std::optional<LoopbackEndpoint> LoopbackEndpoint::Parse(std::string_view url, std::string& error) {
  constexpr std::string_view scheme = "http://";
  // Read as unsigned char so that bytes of 0x80 and above compare as large values and are refused
  // as well.
  for (unsigned char c : url) {
    if (c <= 0x20 || c >= 0x7f) {
      error = "the address holds spaces or control characters";
      return std::nullopt;
    }
  }
  if (url.substr(0, scheme.size()) != scheme) {
    error = "only http:// addresses are accepted";
    return std::nullopt;
  }
  std::string_view rest = url.substr(scheme.size());
  const size_t slash = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, slash);
  LoopbackEndpoint out;
  if (slash != std::string_view::npos) {
    out.path = std::string(rest.substr(slash));
    // A query may follow the authority directly, and fragments are not sent to a server:
    // "?x=1#top" becomes "/?x=1".
    if (out.path[0] != '/') out.path.insert(out.path.begin(), '/');
    if (const size_t hash = out.path.find('#'); hash != std::string::npos) out.path.resize(hash);
  }
  if (authority.find('@') != std::string_view::npos) {
    error = "user information is not accepted in the address";
    return std::nullopt;
  }
  std::string_view portText;
  // An IPv6 address contains colons itself, so its brackets must be handled before looking for the
  // port's colon.
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) {
      error = "unclosed [ in the address";
      return std::nullopt;
    }
    out.host = std::string(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') {
        error = "unexpected text after the address";
        return std::nullopt;
      }
      portText = after.substr(1);
    }
  } else {
    const size_t colon = authority.find(':');
    out.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  // No port, or a colon with nothing after it, keeps the default of 80.
  if (!portText.empty()) {
    uint32_t port = 0;
    auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // The end check refuses trailing text such as "80x", and the wider type lets 65536 be refused
    // instead of wrapping to 0.
    if (ec != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535) {
      error = "bad port in the address";
      return std::nullopt;
    }
    out.port = static_cast<uint16_t>(port);
  }
  if (!IsLoopbackAddress(out.host)) {
    error = "\"" + out.host + "\" is not a loopback address (127.0.0.0/8 or ::1)";
    return std::nullopt;
  }
  return out;
}

}  // namespace Engine
