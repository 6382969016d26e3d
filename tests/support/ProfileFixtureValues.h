#pragma once

#include <cstdint>

// What the stored profile of tests/data-files/profile holds: every stored value differs from its
// default. Cars, homes and the rest in the order of the fixture's content.
namespace TestSupport::ProfileFixture {

struct Settings {
  bool healthHelp = true, energyHelp = true, fuelHelp = true, damageHelp = true;
  bool navigationAssistant = false, audio = false, music = false, fpsCheckUp = true;
  float audioVolume = 0.375f, musicVolume = 0.625f, sensitivity = 0.25f, resolution = 0.5f;
  int32_t measurement = 1, fpsSettings = 2, controlsMode = 1, quality = 3;
};
inline constexpr Settings kSettings{};

inline constexpr const char* kProfileNames[] = {"Road Racer", "Road Racer", "Second", "Night Owl", "Zo\xc3\xab 4"};

inline constexpr int32_t kCash = 123456;
inline constexpr int32_t kCrypto = 789;
inline constexpr int32_t kVehicleActive = 3;  // VoltCoupe; a new profile has the Hatchback
inline constexpr int32_t kAvatarActive = 2;   // AvatarRacer; a new profile has AvatarDriver

struct Car {
  int32_t index;
  float fuel;
  int32_t health, location, paint, vinyl, engine, turbo, wheels;
};
// Every car is owned and parked at the villa (index 1; a new profile's cars are at the flat).
inline constexpr Car kCars[] = {{0, 10.5f, 61, 1, 1, 2, 3, 1, 2},
                                {1, 20.25f, 62, 1, 2, 3, 1, 2, 3},
                                {3, 30.75f, 63, 1, 3, 1, 2, 3, 1},
                                {2, 40.125f, 64, 1, 1, 3, 2, 1, 3}};

// Both homes owned; the furniture sets by home index (a new profile's are FurnitureBare, 0).
inline constexpr int32_t kFurniture[] = {2, 1};

// Every station, hospital, dealer, avatar and part is discovered or owned, and every club's copy
// of every race and parking event unlocked, with these bests for the club and the event's place
// in its kind (0 or 1).
inline constexpr int32_t RacePosition(int32_t club, int32_t event) { return 1 + (club + event) % 5; }
inline constexpr float RaceTime(int32_t club, int32_t event) {
  return 60.25f + static_cast<float>(club) + 0.5f * static_cast<float>(event);
}
inline constexpr int32_t ParkingPosition(int32_t club, int32_t event) { return 2 + (club + event) % 4; }
inline constexpr float ParkingTime(int32_t club, int32_t event) {
  return 30.75f + static_cast<float>(club) + 0.25f * static_cast<float>(event);
}

// The character file's record.
inline constexpr int32_t kCharacterHp = 77;
inline constexpr int32_t kCharacterMp = 90;
inline constexpr int32_t kCharacterGold = 4321;
inline constexpr int32_t kCharacterExp = 555;

}  // namespace TestSupport::ProfileFixture
