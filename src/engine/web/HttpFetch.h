#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// An absolute http:// or https:// address split for a request.
struct HttpUrl {
  std::string scheme;  // "http" or "https"
  std::string host;    // a name or a literal address, without brackets
  uint16_t port = 0;
  std::string path = "/";  // with the query

  // Nothing (with `error` set) for other schemes, user info, an empty host or port 0, and blanks
  // or control characters anywhere.
  static std::optional<HttpUrl> Parse(std::string_view url, std::string& error);
};

struct HttpFetchSettings {
  // For connecting, and for each wait for bytes while sending and reading.
  std::chrono::milliseconds timeout{10000};
  // An answer body larger than this is cut off and the fetch fails.
  size_t maxBytes = 512 * 1024;
};

struct HttpFetchResult {
  enum class Kind : uint8_t { Success, BadAddress, NetworkError, HttpError, TooLarge };
  Kind kind = Kind::NetworkError;
  int status = 0;  // the server's status, 0 when none came
  std::string body;
  std::string error;  // why it failed, for the log

  bool Ok() const { return kind == Kind::Success; }
};

// One GET of a whole answer. Redirects are not followed (they fail as an HTTP error), and only a
// 200 answer counts as a success. It blocks: call it off the main loop.
class HttpFetch {
 public:
  static HttpFetchResult Get(std::string_view url, const HttpFetchSettings& settings);
};

}  // namespace Engine
