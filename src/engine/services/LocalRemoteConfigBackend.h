#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/LoopbackEndpoint.h"
#include "engine/services/RemoteConfigBackend.h"

namespace Engine {

struct LocalRemoteConfigSettings {
  // A JSON file {"version": 1, "values": {key: value, ...}}.
  std::filesystem::path file;
  // When set, the same document is fetched with GET from this loopback address instead
  // (http://127.0.0.1:PORT/path); a 429 answer means throttled, Retry-After in seconds.
  std::string endpoint;
  std::chrono::milliseconds timeout{5000};
  size_t maxBytes = 1 << 20;
};

// Remote values from a local file or a loopback HTTP endpoint.
class LocalRemoteConfigBackend : public RemoteConfigBackend {
 public:
  // Throws std::invalid_argument for an endpoint that is not on loopback.
  explicit LocalRemoteConfigBackend(LocalRemoteConfigSettings settings);
  RemoteFetchResult Fetch() override;

  // Reads the document's values; Failed for a malformed document or an unknown version.
  static RemoteFetchResult ParseDocument(const std::string& text);

 private:
  RemoteFetchResult FetchFile() const;
  RemoteFetchResult FetchHttp() const;

  LocalRemoteConfigSettings settings_;
  std::optional<LoopbackEndpoint> endpoint_;
};

}  // namespace Engine
