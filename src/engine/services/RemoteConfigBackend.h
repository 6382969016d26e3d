#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// What a backend's fetch answered. Values are raw JSON; the service checks them against the
// registered defaults when they are activated.
struct RemoteFetchResult {
  enum class Kind : uint8_t { Success = 0, Error = 1, Throttled = 2 };
  Kind kind = Kind::Error;
  nlohmann::json values = nlohmann::json::object();  // key -> value, for Success
  std::chrono::seconds retryAfter{0};                // for Throttled
  std::string message;                               // for Error and Throttled

  static RemoteFetchResult Ok(nlohmann::json values) {
    RemoteFetchResult r;
    r.kind = Kind::Success;
    r.values = std::move(values);
    return r;
  }
  static RemoteFetchResult Failed(std::string message) {
    RemoteFetchResult r;
    r.message = std::move(message);
    return r;
  }
  static RemoteFetchResult ThrottledFor(std::chrono::seconds retryAfter, std::string message = {}) {
    RemoteFetchResult r;
    r.kind = Kind::Throttled;
    r.retryAfter = retryAfter;
    r.message = std::move(message);
    return r;
  }
};

// Where remote values come from. Fetch runs on a worker thread: it must not touch any world
// state. It may throw; the fetch then faults.
class RemoteConfigBackend {
 public:
  virtual ~RemoteConfigBackend() = default;
  virtual RemoteFetchResult Fetch() = 0;
};

}  // namespace Engine
