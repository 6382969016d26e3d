/*
 * Forwards game events to the analytics service. Each public event takes the same path: Ready()
 * drops it unless the service is set and the initialized flag is on, the service gets the call,
 * and Sent writes the debug line. Events with a dedicated service call use it directly, while the
 * others go through SendOwn as a named event with one text parameter.
 */
#include "systems/economy/EconomyEvents.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"

namespace GameAssets::Scripts::Economy {

namespace {

const Engine::Logger& EventsLog() {
  static const Engine::Logger log{"EconomyManager"};
  return log;
}

// Falls back to the number for a value without a name, so a currency of 7 that the enum does not
// list is reported as "7".
std::string CurrencyName(Data::CurrencyType type) {
  const auto name = Engine::EnumToName(type);
  return name ? std::string(*name) : std::to_string(static_cast<int32_t>(type));
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// Called after the service call, so the counter covers only events that passed Ready(). It counts
// nothing while debugging is off.
void EconomyEvents::Sent(const std::string& debugLine) {
  if (!debugAnalyticsEvents) return;
  EventsLog().Info("ANALYTICS: " + debugLine);
  ++eventsCounter;
}

void EconomyEvents::EarnCurrencyEvent(Data::CurrencyType type, int32_t value) {
  if (!Ready()) return;
  const std::string name = CurrencyName(type);
  analytics_->LogEarnCurrency(name, value);
  Sent("EarnCurrency " + name + " " + std::to_string(value));
}

void EconomyEvents::SpendCurrencyEvent(Data::CurrencyType type, int32_t value, const std::string& item) {
  if (!Ready()) return;
  const std::string name = CurrencyName(type);
  // The service takes the item first, whereas the debug line puts it last.
  analytics_->LogSpendCurrency(item, name, value);
  Sent("SpendCurrency " + name + " " + std::to_string(value) + " item: " + item);
}

void EconomyEvents::LevelStartEvent(int32_t level, const std::string& type) {
  if (!Ready()) return;
  analytics_->LogLevelStart(level, type);
  Sent("LevelStart " + std::to_string(level) + " " + type);
}

// The rank goes to the service but is left out of the debug line.
void EconomyEvents::LevelEndEvent(int32_t level, bool success, int32_t rank, const std::string& type) {
  if (!Ready()) return;
  analytics_->LogLevelEnd(level, success, type, rank);
  Sent("LevelEnd " + std::to_string(level) + " " + type + " " + TrueFalse(success));
}

void EconomyEvents::SelectItemEvent(const std::string& item) {
  if (!Ready()) return;
  analytics_->LogSelectContent(item);
  Sent("SelectItem " + item);
}

// For event "social" with value "x" the service receives the single parameter click=x, and the
// debug line reads "social_x". The parameter name does not appear in the log.
void EconomyEvents::SendOwn(const char* event, const char* parameter, const std::string& value) {
  if (!Ready()) return;
  analytics_->LogEvent(event, {Engine::AnalyticsParameter(parameter, value)});
  Sent(std::string(event) + "_" + value);
}

void EconomyEvents::RateEvent(const std::string& type) { SendOwn("rate", "rate", type); }
void EconomyEvents::FailEvent(const std::string& type) { SendOwn("failed", "failed", type); }
void EconomyEvents::ShareEvent(const std::string& type) { SendOwn("shared", "shared", type); }
void EconomyEvents::SocialClickEvent(const std::string& type) { SendOwn("social", "click", type); }
void EconomyEvents::CrossPromoClickEvent(const std::string& type) { SendOwn("crossPromo", "click", type); }
// Joins both parts into one value, since SendOwn carries a single parameter: "reward" and
// "earn_currency" become "reward_earn_currency".
void EconomyEvents::AdsEvent(const std::string& type, const std::string& placement) {
  SendOwn("ads", "ads", type + "_" + placement);
}

}  // namespace GameAssets::Scripts::Economy
