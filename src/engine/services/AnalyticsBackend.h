#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// One named parameter of an analytics event: a text or an integer.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t> value;

  AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  AnalyticsParameter(std::string n, I v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

// Where events go. Send may throw; the service logs the failure and the game never sees it.
class AnalyticsBackend {
 public:
  virtual ~AnalyticsBackend() = default;
  virtual void Send(const AnalyticsEvent& event) = 0;
};

}  // namespace Engine
