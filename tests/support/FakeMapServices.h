/*
 * Feeds the world map from public fields: the test sets poses, readings, inputs and records, and
 * the map reads them back through the IMapServices queries. Commands mostly just leave a trace in
 * counters and vectors and do not feed back into the readings; DeductFuel is the exception, since
 * it lowers `storedFuel`. Payment, location change, teleport and save also write to the shared
 * `steps`, so their relative order can be checked. The object registers itself in Awake and
 * unregisters in OnDestroy.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "definitions/driving/VehicleData.h"
#include "engine/core/Behaviour.h"
#include "progress/map/IMapServices.h"
#include "progress/runtime/RuntimeEventData.h"

// Stands in for everything the world map reaches above it: a character, a car and a camera the
// test moves by hand, the profile's records (`records` by kind and index), the economy's values
// (the club ids and levels as given, prizes and prices from small formulas), the screens and the
// inputs of the frame. Calls that change the game are recorded.
class FakeMapServices : public Engine::Behaviour, public GameAssets::Scripts::Map::IMapServices {
 public:
  using MapPose = GameAssets::Scripts::Map::MapPose;
  using MapSound = GameAssets::Scripts::Map::MapSound;
  using MapRecordKind = GameAssets::Scripts::Map::MapRecordKind;
  using MapControllerKind = GameAssets::Scripts::Map::MapControllerKind;
  using MapRacingScore = GameAssets::Scripts::Map::MapRacingScore;
  using Club = GameAssets::Scripts::Data::RacingClubType;

  // Starts as a default pose; reset it to have CharacterPose answer that there is none. `car`
  // works the same way.
  std::optional<MapPose> character = MapPose{};
  bool dead = false;
  bool inVehicle = true;
  float hp = 100;
  float mp = 100;
  std::optional<MapPose> car = MapPose{};
  // The reading CurrentFuel gives. DeductFuel draws on `storedFuel` instead, so a payment does not
  // change this one.
  float fuel = 50;
  float condition = 100;
  GameAssets::Scripts::Data::VehicleData vehicle;
  bool hasVehicle = true;
  GameAssets::Scripts::Data::WorldPosition spawnPoint;
  std::map<std::pair<MapRecordKind, int32_t>, GameAssets::Scripts::Progress::RuntimeEventData> records;
  int32_t energyPriceT2 = 20;
  float fuelPerMeter = 0.003f;
  float storedFuel = 50;
  bool timePaused = false;
  bool inGamePlay = true;
  bool zoomIn = false;
  bool zoomOut = false;
  Engine::Vector2 scroll;
  Engine::Vector2 view;
  MapControllerKind controller = MapControllerKind::Touch;
  bool leftMouse = false;
  bool hasCamera = true;
  // The camera projects a world point as (x, y) pixels and depth z.
  std::optional<Engine::Vector3> projection = Engine::Vector3(960, 540, 10);
  Engine::Vector2 screen{1920, 1080};
  MapRacingScore total{0, 0};
  std::map<Club, MapRacingScore> clubScores;

  // Recorded calls.
  std::vector<MapSound> sounds;
  // One entry for each ShowBigMapScreen call, true for show and false for hide, so repeated calls
  // stay visible.
  std::vector<bool> bigMapScreenShown;
  int fades = 0;
  int notificationClears = 0;
  int firstButtonSelections = 0;
  int progressCounts = 0;
  std::vector<float> fuelPaid;
  std::vector<std::pair<int32_t, int32_t>> activeLocations;
  std::vector<std::pair<GameAssets::Scripts::Data::WorldPosition, GameAssets::Scripts::Data::WorldPosition>> teleports;
  int saves = 0;
  std::vector<std::string> steps;  // "pay", "location", "teleport", "save" in call order

  int Count(MapSound sound) const {
    int n = 0;
    // Each comparison adds 1 or 0, so a sound that was never played counts 0.
    for (MapSound s : sounds) n += s == sound;
    return n;
  }
  // Creates the record when it is missing, which is how a test makes one exist for RuntimeRecord.
  // The reference stays valid while other records are added, because std::map does not move its
  // elements.
  GameAssets::Scripts::Progress::RuntimeEventData& Record(MapRecordKind kind, int32_t index) {
    return records[{kind, index}];
  }

  std::optional<MapPose> CharacterPose() const override { return character; }
  bool CharacterDead() const override { return dead; }
  bool CharacterInVehicle() const override { return inVehicle; }
  float CharacterHp() const override { return hp; }
  float CharacterMp() const override { return mp; }
  std::optional<MapPose> CarPose() const override { return car; }
  float CurrentFuel() const override { return fuel; }
  float CurrentCondition() const override { return condition; }
  // The pointer is to the field itself, so later edits to `vehicle` are seen through it.
  const GameAssets::Scripts::Data::VehicleData* CurrentVehicleData() const override {
    return hasVehicle ? &vehicle : nullptr;
  }
  GameAssets::Scripts::Data::WorldPosition CurrentCharacterSpawnPoint() const override { return spawnPoint; }
  void Teleport(const GameAssets::Scripts::Data::WorldPosition& c,
                const GameAssets::Scripts::Data::WorldPosition& v) override {
    // Only the two destinations are kept. `character` and `car` do not move, so a test that needs
    // the new poses sets them.
    teleports.emplace_back(c, v);
    steps.emplace_back("teleport");
  }
  GameAssets::Scripts::Progress::RuntimeEventData* RuntimeRecord(MapRecordKind kind, int32_t index) override {
    // Uses find rather than the subscript operator so that asking for an unknown record yields
    // null and does not create it.
    auto it = records.find({kind, index});
    return it == records.end() ? nullptr : &it->second;
  }
  void SetActiveLocation(int32_t vehicleIndex, int32_t locationIndex) override {
    activeLocations.emplace_back(vehicleIndex, locationIndex);
    steps.emplace_back("location");
  }
  void SaveData() override {
    ++saves;
    steps.emplace_back("save");
  }

  // Club-scoped ids and levels: the club's number times 100 plus the base.
  int32_t ClubRaceIndex(Club club, int32_t base) const override { return static_cast<int32_t>(club) * 100 + base; }
  // The extra 50 keeps parking ids apart from race ids while bases stay below 50: for club value 2
  // and base 3 the race is 203 and the parking 253.
  int32_t ClubParkingIndex(Club club, int32_t base) const override {
    return static_cast<int32_t>(club) * 100 + 50 + base;
  }
  int32_t ClubRaceLevel(Club club, int32_t base) const override { return static_cast<int32_t>(club) * 10 + base; }
  // One level above the race of the same club and base: club value 2 and base 3 give 24 here and
  // 23 for the race.
  int32_t ClubParkingLevel(Club club, int32_t base) const override {
    return static_cast<int32_t>(club) * 10 + base + 1;
  }
  int32_t RaceUnlockPrice(GameAssets::Scripts::Data::EventPriceTier tier, Club) const override {
    return 12500 * static_cast<int32_t>(tier);
  }
  int32_t ParkingUnlockPrice(GameAssets::Scripts::Data::EventPriceTier tier, Club) const override {
    return 1000 * static_cast<int32_t>(tier);
  }
  int32_t RaceEventPrize(GameAssets::Scripts::Data::EventPositionType position,
                         GameAssets::Scripts::Data::EventPriceTier, Club) const override {
    // The added 1 keeps position value 0 from dividing by zero. Values 0, 1 and 2 pay 1250000,
    // 625000 and 416666, the last one truncated by integer division. Tier and club have no effect.
    return 1250000 / (static_cast<int32_t>(position) + 1);
  }
  int32_t ParkingEventPrize(GameAssets::Scripts::Data::EventPositionType position,
                            GameAssets::Scripts::Data::EventPriceTier, Club) const override {
    return 900 / (static_cast<int32_t>(position) + 1);
  }
  int32_t PropertyBaseLevel(GameAssets::Scripts::Data::PropertyClassType c) const override {
    return 10 * static_cast<int32_t>(c);
  }
  // Integer division: level 25 recovers 12 a second, and level 1 recovers nothing.
  int32_t PropertyEnergyRecoveryPerSecond(int32_t level) const override { return level / 2; }
  int32_t PropertyPrice(GameAssets::Scripts::Data::PropertyPriceTier tier) const override {
    return 1250000 * static_cast<int32_t>(tier);
  }
  // The tier is ignored, so every tier costs `energyPriceT2`.
  int32_t RaceEnergyPrice(GameAssets::Scripts::Data::EnergyPriceTier) const override { return energyPriceT2; }
  float FuelPerMeterFastTravel() const override { return fuelPerMeter; }
  bool DeductFuel(float value) override {
    // Paying exactly what is stored succeeds: 50 out of 50 leaves 0. A refusal changes nothing and
    // leaves no entry in `fuelPaid` or `steps`.
    if (storedFuel < value) return false;
    storedFuel -= value;
    fuelPaid.push_back(value);
    steps.emplace_back("pay");
    return true;
  }

  bool TimePaused() const override { return timePaused; }
  bool InGamePlay() const override { return inGamePlay; }
  void ShowBigMapScreen(bool show) override { bigMapScreenShown.push_back(show); }
  void FadeOut() override { ++fades; }
  void PlaySound(MapSound sound) override { sounds.push_back(sound); }
  void ClearNotifications() override { ++notificationClears; }
  void SelectBigMapFirstButton() override { ++firstButtonSelections; }
  void CalculateProgress() override { ++progressCounts; }
  MapRacingScore TotalRacingScore() override { return total; }
  // The subscript inserts a value-initialised score for a club the test did not set, so an unset
  // club is not an error; it also means this method cannot be const.
  MapRacingScore ClubRacingScore(Club club) override { return clubScores[club]; }
  std::string RaceLabel() const override { return "Race"; }
  std::string ParkingLabel() const override { return "Parking"; }
  std::string PropertyLabel() const override { return "Home"; }

  bool ZoomInHeld() const override { return zoomIn; }
  bool ZoomOutHeld() const override { return zoomOut; }
  Engine::Vector2 ScrollDelta() const override { return scroll; }
  Engine::Vector2 ViewDelta() const override { return view; }
  MapControllerKind ControllerKind() const override { return controller; }
  bool LeftMouseHeld() const override { return leftMouse; }

  bool HasGameplayCamera() const override { return hasCamera; }
  std::optional<Engine::Vector3> WorldToScreenPoint(const Engine::Vector3&) const override {
    // Every world point gets the same projection. Clearing `projection` while `hasCamera` stays
    // true gives a camera that cannot place the point, a separate case from having no camera at
    // all.
    return hasCamera ? projection : std::nullopt;
  }
  Engine::Vector2 ScreenSize() const override { return screen; }

 protected:
  void Awake() override { GetWorld().RegisterSingle<IMapServices>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<IMapServices>(this); }
};
