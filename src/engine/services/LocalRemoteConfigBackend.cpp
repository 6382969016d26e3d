/*
 * Fetches a remote configuration document from a file or over HTTP and reduces either to one
 * RemoteFetchResult. The constructor settles the source: a non-empty endpoint is parsed once and
 * then used for each fetch, otherwise the file is read. Both routes limit the size and end in
 * ParseDocument, so the same document rules apply to both.
 */
#include "engine/services/LocalRemoteConfigBackend.h"

#include <httplib.h>

#include <charconv>
#include <stdexcept>

#include "engine/services/ServiceFiles.h"

namespace Engine {

namespace {

constexpr int64_t kDocumentVersion = 1;
constexpr std::chrono::seconds kDefaultRetryAfter{60};
constexpr std::chrono::seconds kLongestRetryAfter{24 * 3600};

// Only a whole positive number of seconds is used, capped at a day: "120" gives 120 s and "100000"
// gives 86400 s. A missing header, an HTTP date, "0" or an overflowing number gives the default of
// 60 s.
std::chrono::seconds RetryAfter(const httplib::Response& response) {
  const std::string text = response.get_header_value("Retry-After");
  int64_t seconds = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (ec != std::errc() || end != text.data() + text.size() || seconds <= 0) return kDefaultRetryAfter;
  return std::min(std::chrono::seconds(seconds), kLongestRetryAfter);
}

}  // namespace

LocalRemoteConfigBackend::LocalRemoteConfigBackend(LocalRemoteConfigSettings settings)
    : settings_(std::move(settings)) {
  if (!settings_.endpoint.empty()) {
    std::string error;
    endpoint_ = LoopbackEndpoint::Parse(settings_.endpoint, error);
    if (!endpoint_) throw std::invalid_argument("remote configuration endpoint refused: " + error);
  }
}

RemoteFetchResult LocalRemoteConfigBackend::Fetch() { return endpoint_ ? FetchHttp() : FetchFile(); }

RemoteFetchResult LocalRemoteConfigBackend::ParseDocument(const std::string& text) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return RemoteFetchResult::Failed("the document is not a JSON object");
  auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer() || version->get<int64_t>() != kDocumentVersion) {
    return RemoteFetchResult::Failed("the document has no version 1");
  }
  auto values = doc.find("values");
  if (values == doc.end() || !values->is_object())
    return RemoteFetchResult::Failed("the document has no values object");
  // Moving is fine because doc is local and ends here.
  return RemoteFetchResult::Ok(std::move(*values));
}

RemoteFetchResult LocalRemoteConfigBackend::FetchFile() const {
  if (settings_.file.empty()) return RemoteFetchResult::Failed("no remote configuration file is set");
  std::string text;
  std::string error;
  if (!ServiceFiles::ReadLimited(settings_.file, settings_.maxBytes, text, error))
    return RemoteFetchResult::Failed(error);
  return ParseDocument(text);
}

RemoteFetchResult LocalRemoteConfigBackend::FetchHttp() const {
  httplib::Client client(endpoint_->host, endpoint_->port);
  // A redirect could lead away from the loopback address that was checked; unfollowed, it ends as
  // a plain non-200 failure.
  client.set_follow_location(false);
  client.set_connection_timeout(settings_.timeout);
  client.set_read_timeout(settings_.timeout);
  client.set_write_timeout(settings_.timeout);
  std::string body;
  bool tooLarge = false;
  auto response = client.Get(endpoint_->path, [&](const char* data, size_t length) {
    // Tested before appending, so body never grows past maxBytes, whatever length the server
    // announces. Returning false cancels the transfer.
    if (body.size() + length > settings_.maxBytes) {
      tooLarge = true;
      return false;
    }
    body.append(data, length);
    return true;
  });
  // Comes before the response test, since a cancelled transfer also leaves no response and would
  // be reported as a general request failure.
  if (tooLarge)
    return RemoteFetchResult::Failed("the answer is larger than " + std::to_string(settings_.maxBytes) + " bytes");
  if (!response) return RemoteFetchResult::Failed("request failed: " + httplib::to_string(response.error()));
  if (response->status == 429)
    return RemoteFetchResult::ThrottledFor(RetryAfter(*response), "the server throttles fetches");
  if (response->status != 200)
    return RemoteFetchResult::Failed("the server answered " + std::to_string(response->status));
  return ParseDocument(body);
}

}  // namespace Engine
