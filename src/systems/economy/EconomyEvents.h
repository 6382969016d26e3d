#pragma once

#include <cstdint>
#include <string>

#include "definitions/driving/GameEnums.h"

namespace Engine {
class Analytics;
}

namespace GameAssets::Scripts::Economy {

// The game's analytics reports. Nothing is sent before `analyticsInitialized` is set (events
// asked for earlier are dropped); with `debugAnalyticsEvents` each sent event is logged and
// counted in `eventsCounter`.
class EconomyEvents {
 public:
  bool analyticsInitialized = false;
  bool debugAnalyticsEvents = false;
  int32_t eventsCounter = 0;

  // The service the events go to; none until the economy starts it.
  void SetService(Engine::Analytics* analytics) { analytics_ = analytics; }

  void EarnCurrencyEvent(Data::CurrencyType type, int32_t value);
  void SpendCurrencyEvent(Data::CurrencyType type, int32_t value, const std::string& item);
  void LevelStartEvent(int32_t level, const std::string& type);
  void LevelEndEvent(int32_t level, bool success, int32_t rank, const std::string& type);
  void SelectItemEvent(const std::string& item);
  void RateEvent(const std::string& type);
  void FailEvent(const std::string& type);
  void ShareEvent(const std::string& type);
  void SocialClickEvent(const std::string& type);
  void CrossPromoClickEvent(const std::string& type);
  void AdsEvent(const std::string& type, const std::string& placement);

 private:
  bool Ready() const { return analyticsInitialized && analytics_; }
  void SendOwn(const char* event, const char* parameter, const std::string& value);
  void Sent(const std::string& debugLine);

  Engine::Analytics* analytics_ = nullptr;
};

}  // namespace GameAssets::Scripts::Economy
