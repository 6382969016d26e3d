#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/AnalyticsBackend.h"

namespace Engine {

// The standard events and parameters of the analytics service.
namespace AnalyticsNames {
inline constexpr std::string_view EventEarnCurrency = "earn_currency";
inline constexpr std::string_view EventSpendCurrency = "spend_currency";
inline constexpr std::string_view EventLevelStart = "level_start";
inline constexpr std::string_view EventLevelEnd = "level_end";
inline constexpr std::string_view EventSelectContent = "select_content";
inline constexpr std::string_view ParameterValue = "value";
inline constexpr std::string_view ParameterCurrencyName = "currency_name";
inline constexpr std::string_view ParameterItemName = "item_name";
inline constexpr std::string_view ParameterLevel = "level";
inline constexpr std::string_view ParameterLevelName = "level_name";
inline constexpr std::string_view ParameterSuccess = "success";
inline constexpr std::string_view ParameterContent = "content";
}  // namespace AnalyticsNames

// Analytics of one world. Nothing is sent until collection is enabled, and nothing is queued:
// an event logged while collection is off is dropped.
class Analytics : public WorldService {
 public:
  static constexpr size_t kMaxParameters = 4;
  static constexpr size_t kMaxNameLength = 40;

  explicit Analytics(World&) {}

  void SetBackend(std::unique_ptr<AnalyticsBackend> backend) { backend_ = std::move(backend); }
  void SetAnalyticsCollectionEnabled(bool enabled) { enabled_ = enabled; }
  bool CollectionEnabled() const { return enabled_; }

  // An event with 1 to 4 parameters. Names are letters, digits and '_', at most 40 long, starting
  // with a letter. False when the event was not handed on (collection off, no backend, bad event,
  // or the backend failed); a bad event is a fault in the caller and is logged as an error.
  bool LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters);

  // The standard events, with their parameters in the order the game reports them.
  bool LogEarnCurrency(std::string_view currencyName, int64_t value);
  bool LogSpendCurrency(std::string_view itemName, std::string_view currencyName, int64_t value);
  bool LogLevelStart(int64_t level, std::string_view levelName);
  // `success` goes out as the text "True" or "False".
  bool LogLevelEnd(int64_t level, bool success, std::string_view levelName, int64_t value);
  bool LogSelectContent(std::string_view content);

  static bool IsValidName(std::string_view name);

 private:
  std::unique_ptr<AnalyticsBackend> backend_;
  bool enabled_ = false;
};

}  // namespace Engine
