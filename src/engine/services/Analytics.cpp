/*
 * Checks game events and hands the good ones to the backend at once, on the caller's thread. Each
 * Log... helper for a standard event builds its parameter list and goes through LogEvent, so the
 * same checks cover standard and custom events. A dropped event is not kept for later: the caller
 * learns of it only from the false result and, unless collection is off, a log line.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {

const Logger log{"Analytics"};

// AnalyticsParameter takes std::string, and a string_view does not convert to one implicitly.
std::string Text(std::string_view v) { return std::string(v); }

}  // namespace

bool Analytics::IsValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  // Plain ASCII ranges keep the result independent of the locale and reject the bytes of UTF-8
  // letters.
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!letter(name.front())) return false;
  for (char c : name) {
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
  }
  return true;
}

bool Analytics::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
  // Tested first, so with collection off even a malformed event is dropped without a log line. The
  // backend is tested last, so a malformed event is still reported as an error when no backend is
  // set.
  if (!enabled_) return false;
  if (!IsValidName(name)) {
    log.Error("Event dropped: bad event name \"" + std::string(name) + "\"");
    return false;
  }
  if (parameters.empty() || parameters.size() > kMaxParameters) {
    // The range in this message is plain text and has to be changed together with kMaxParameters.
    log.Error("Event " + std::string(name) + " dropped: it needs 1 to 4 parameters, has " +
              std::to_string(parameters.size()));
    return false;
  }
  for (const auto& p : parameters) {
    if (!IsValidName(p.name)) {
      log.Error("Event " + std::string(name) + " dropped: bad parameter name \"" + p.name + "\"");
      return false;
    }
  }
  if (!backend_) {
    log.Warning("Event " + std::string(name) + " dropped: no analytics backend is set");
    return false;
  }
  try {
    backend_->Send(AnalyticsEvent{std::string(name), std::move(parameters)});
  } catch (const std::exception& e) {
    // A failed send ends here for exceptions derived from std::exception; anything else thrown
    // passes on to the game.
    log.Warning("Event " + std::string(name) + " not delivered: " + e.what());
    return false;
  }
  return true;
}

bool Analytics::LogEarnCurrency(std::string_view currencyName, int64_t value) {
  using namespace AnalyticsNames;
  return LogEvent(EventEarnCurrency,
                  {{Text(ParameterValue), value}, {Text(ParameterCurrencyName), Text(currencyName)}});
}

bool Analytics::LogSpendCurrency(std::string_view itemName, std::string_view currencyName, int64_t value) {
  using namespace AnalyticsNames;
  return LogEvent(EventSpendCurrency, {{Text(ParameterItemName), Text(itemName)},
                                       {Text(ParameterCurrencyName), Text(currencyName)},
                                       {Text(ParameterValue), value}});
}

bool Analytics::LogLevelStart(int64_t level, std::string_view levelName) {
  using namespace AnalyticsNames;
  return LogEvent(EventLevelStart, {{Text(ParameterLevel), level}, {Text(ParameterLevelName), Text(levelName)}});
}

bool Analytics::LogLevelEnd(int64_t level, bool success, std::string_view levelName, int64_t value) {
  using namespace AnalyticsNames;
  // Uses all four allowed parameters, so one more would make LogEvent drop every level end.
  // Success is passed as text because AnalyticsParameter has no constructor for bool.
  return LogEvent(EventLevelEnd, {{Text(ParameterLevel), level},
                                  {Text(ParameterSuccess), success ? "True" : "False"},
                                  {Text(ParameterLevelName), Text(levelName)},
                                  {Text(ParameterValue), value}});
}

bool Analytics::LogSelectContent(std::string_view content) {
  using namespace AnalyticsNames;
  return LogEvent(EventSelectContent, {{Text(ParameterContent), Text(content)}});
}

}  // namespace Engine
