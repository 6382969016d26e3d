#pragma once

#include <cstdint>

#include "definitions/driving/ParkingData.h"
#include "definitions/driving/RaceData.h"
#include "engine/core/World.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/ClubEvents.h"
#include "progress/save/IProfileEconomy.h"

// The economy as the profile asks it, registered with the world while it lives: start values a
// test sets (and may change between calls, as the remote configuration does), the club formulas
// over the event counts it took, and a log of what was asked.
class RecordingEconomy : public GameAssets::Scripts::Progress::IProfileEconomy {
 public:
  using RacingClubType = GameAssets::Scripts::Data::RacingClubType;
  using ClubEvents = GameAssets::Scripts::Progress::ClubEvents;

  explicit RecordingEconomy(Engine::World& world) : world_(world) {
    world_.RegisterSingle<GameAssets::Scripts::Progress::IProfileEconomy>(this);
  }
  ~RecordingEconomy() override { world_.UnregisterSingle<GameAssets::Scripts::Progress::IProfileEconomy>(this); }
  RecordingEconomy(const RecordingEconomy&) = delete;
  RecordingEconomy& operator=(const RecordingEconomy&) = delete;

  // Counts the races and parking events of the registry, as the economy does when it is made.
  void CountEvents(const GameAssets::Scripts::Managers::LocationsManager& locations) {
    totalRacesNumber = totalParkingNumber = 0;
    for (auto* location : locations.locationsData) {
      if (dynamic_cast<GameAssets::Scripts::Data::RaceData*>(location)) ++totalRacesNumber;
      if (dynamic_cast<GameAssets::Scripts::Data::ParkingData*>(location)) ++totalParkingNumber;
    }
  }

  int32_t OnStartCash() const override {
    ++startValueReads;
    return onStartCash;
  }
  int32_t OnStartCoin() const override {
    ++startValueReads;
    return onStartCoin;
  }
  int32_t ClubRaceIndex(RacingClubType club, int32_t baseIndex) const override {
    ++clubQueries;
    return ClubEvents::RaceIndex(club, baseIndex);
  }
  int32_t ClubParkingIndex(RacingClubType club, int32_t baseIndex) const override {
    ++clubQueries;
    return ClubEvents::ParkingIndex(club, baseIndex);
  }
  int32_t ClubRaceLevel(RacingClubType club, int32_t baseLevel) const override {
    ++clubQueries;
    return ClubEvents::Level(club, baseLevel, totalRacesNumber);
  }
  int32_t ClubParkingLevel(RacingClubType club, int32_t baseLevel) const override {
    ++clubQueries;
    return ClubEvents::Level(club, baseLevel, totalParkingNumber);
  }

  int32_t onStartCash = 20000;
  int32_t onStartCoin = 150;
  int32_t totalRacesNumber = 0;
  int32_t totalParkingNumber = 0;
  mutable int startValueReads = 0;
  mutable int clubQueries = 0;

 private:
  Engine::World& world_;
};
