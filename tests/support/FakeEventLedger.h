#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "systems/economy/EconomyPrices.h"
#include "systems/economy/EconomyTuning.h"
#include "systems/economy/EventCounts.h"
#include "systems/events/IEventLedger.h"

// Stands in for the live economy and profile when an event is settled: the prices of the
// built-in tuning over five races and three parking events, stored best results by kind and
// club-scoped index, the cash paid, and every change in order ("cash", "best place", "best time",
// "level end", "save").
class FakeEventLedger : public GameAssets::Scripts::Racing::IEventLedger {
 public:
  using EventKind = GameAssets::Scripts::Racing::EventKind;
  struct LevelEnd {
    int32_t level = 0;
    bool success = false;
    int32_t place = 0;
    EventKind kind = EventKind::Race;
  };

  GameAssets::Scripts::Economy::EconomyTuning tuning;
  GameAssets::Scripts::Economy::EventCounts counts{5, 3};
  GameAssets::Scripts::Economy::EconomyPrices prices{tuning, counts};
  std::map<std::pair<EventKind, int32_t>, int32_t> bestPlaces;
  std::map<std::pair<EventKind, int32_t>, float> bestTimes;
  int32_t cash = 0;
  std::vector<LevelEnd> levelEnds;
  std::vector<std::string> changes;

  const GameAssets::Scripts::Economy::EconomyPrices& Prices() const override { return prices; }
  int32_t BestPlace(EventKind kind, int32_t index) override { return bestPlaces[{kind, index}]; }
  float BestTime(EventKind kind, int32_t index) override { return bestTimes[{kind, index}]; }
  void SetBestPlace(EventKind kind, int32_t index, int32_t place) override {
    bestPlaces[{kind, index}] = place;
    changes.emplace_back("best place");
  }
  void SetBestTime(EventKind kind, int32_t index, float time) override {
    bestTimes[{kind, index}] = time;
    changes.emplace_back("best time");
  }
  void AddCash(int32_t amount) override {
    cash += amount;
    changes.emplace_back("cash");
  }
  void ReportLevelEnd(int32_t level, bool success, int32_t place, EventKind kind) override {
    levelEnds.push_back({level, success, place, kind});
    changes.emplace_back("level end");
  }
  void Save() override { changes.emplace_back("save"); }
};
