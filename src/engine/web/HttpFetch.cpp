/*
 * Splits an address into its parts and fetches it with a single blocking GET through httplib. Get
 * parses first, so a bad address fails before a client exists, then rebuilds the origin from the
 * parts and collects the body chunk by chunk under a size limit. Each failure it detects comes
 * back as a result with a kind and a message.
 */
#include "engine/web/HttpFetch.h"

#include <httplib.h>

#include <charconv>

namespace Engine {

namespace {

HttpFetchResult Failed(HttpFetchResult::Kind kind, std::string error, int status = 0) {
  HttpFetchResult result;
  result.kind = kind;
  result.status = status;
  result.error = std::move(error);
  return result;
}

}  // namespace

std::optional<HttpUrl> HttpUrl::Parse(std::string_view url, std::string& error) {
  for (const char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
      error = "the address holds a blank or a control character";
      return std::nullopt;
    }
  }
  HttpUrl parsed;
  std::string_view rest;
  if (url.starts_with("http://")) {
    parsed.scheme = "http";
    parsed.port = 80;
    rest = url.substr(7);
  } else if (url.starts_with("https://")) {
    parsed.scheme = "https";
    parsed.port = 443;
    rest = url.substr(8);
  } else {
    error = "only http:// and https:// addresses are fetched";
    return std::nullopt;
  }
  const size_t pathStart = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, pathStart);
  if (pathStart != std::string_view::npos) {
    std::string_view path = rest.substr(pathStart);
    // The fragment is not sent to the server. What remains always starts with a slash: ?q=1
    // becomes /?q=1, and a lone fragment leaves just /.
    path = path.substr(0, path.find('#'));
    parsed.path = path.empty() || path[0] != '/' ? "/" + std::string(path) : std::string(path);
  }
  if (authority.find('@') != std::string_view::npos) {
    error = "the address carries user information";
    return std::nullopt;
  }
  std::string_view portText;
  // Brackets mark a literal address whose own colons must not be taken for the port separator, so
  // the port is looked for only after the closing one.
  if (authority.starts_with("[")) {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) {
      error = "the address has an unclosed bracket";
      return std::nullopt;
    }
    parsed.host = std::string(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after[0] != ':') {
        error = "the address has text after its host";
        return std::nullopt;
      }
      portText = after.substr(1);
    }
  } else {
    const size_t colon = authority.rfind(':');
    parsed.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  if (parsed.host.empty()) {
    error = "the address has no host";
    return std::nullopt;
  }
  // A colon with nothing after it is parsed too and refused, while no colon at all keeps the
  // scheme's port.
  if (!portText.empty() || authority.ends_with(":")) {
    uint32_t port = 0;
    const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // The digits must fill the whole text, so 80x fails. The 32-bit value lets 70000 be seen as
    // out of range before the cast to 16 bits.
    if (ec != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535) {
      error = "the address has no valid port";
      return std::nullopt;
    }
    parsed.port = static_cast<uint16_t>(port);
  }
  return parsed;
}

HttpFetchResult HttpFetch::Get(std::string_view url, const HttpFetchSettings& settings) {
  std::string error;
  const std::optional<HttpUrl> address = HttpUrl::Parse(url, error);
  if (!address) return Failed(HttpFetchResult::Kind::BadAddress, error);
  // Parse took the brackets off, so a host with colons gets them back before the port is appended.
  const std::string origin =
      address->scheme + "://" +
      (address->host.find(':') != std::string::npos ? "[" + address->host + "]" : address->host) + ":" +
      std::to_string(address->port);
  httplib::Client client(origin);
  if (!client.is_valid()) return Failed(HttpFetchResult::Kind::BadAddress, "the address cannot be fetched");
  client.set_follow_location(false);
  client.set_connection_timeout(settings.timeout);
  client.set_read_timeout(settings.timeout);
  client.set_write_timeout(settings.timeout);
  std::string body;
  bool tooLarge = false;
  const auto response = client.Get(address->path, [&](const char* data, size_t length) {
    // The body never grows past maxBytes, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, a chunk of 3 is refused and the request stops.
    if (length > settings.maxBytes - body.size()) {
      tooLarge = true;
      return false;
    }
    body.append(data, length);
    return true;
  });
  // Checked before the response because a receiver that returns false makes httplib report a
  // cancelled request, which would otherwise read as a network error.
  if (tooLarge)
    return Failed(HttpFetchResult::Kind::TooLarge,
                  "the answer is larger than " + std::to_string(settings.maxBytes) + " bytes");
  if (!response)
    return Failed(HttpFetchResult::Kind::NetworkError, "request failed: " + httplib::to_string(response.error()));
  if (response->status != 200)
    return Failed(HttpFetchResult::Kind::HttpError, "the server answered " + std::to_string(response->status),
                  response->status);
  HttpFetchResult result;
  result.kind = HttpFetchResult::Kind::Success;
  result.status = response->status;
  result.body = std::move(body);
  return result;
}

}  // namespace Engine
