#pragma once

// Every value the profile store keeps, each declared once: its key as stored, its type and its
// default. GameData's getters and setters, DataHolder's accessors and the profile's load and save
// are made from these lists (GameData.h, DataHolder.h, GameDataValues.cpp, DataHolderValues.cpp).
//
// A fixed default is what the getter returns for an absent key. A `_GIVEN` row has none: the
// getter takes the default from its caller, and the profile's load passes the row's expression,
// over the record `r` and the load's `ctx` (ProfileLoadContext). The debug lines are "LOAD: " and
// "SAVE: " and the row's texts, or "Get" and "Set" and the row's trace name.

// Settings and profile names, one literal key each, shared by every profile.
// SETTING(Type, "key", default, Name, "load line", "save line"): GameData::Get<Name>() and Set<Name>(value).
// SETTING_GIVEN(Type, "key", Name, "load line", "save line"): GameData::Get<Name>(default).
// clang-format off
#define ROADHAVEN_PROFILE_SETTINGS(SETTING, SETTING_GIVEN)                                                    \
  SETTING(bool, "HealthHelp", false, HealthHelp, "HealthHelp", "HealthHelp")                                  \
  SETTING(bool, "EnergyHelp", false, EnergyHelp, "EnergyHelp", "EnergyHelp")                                  \
  SETTING(bool, "FuelHelp", false, FuelHelp, "FuelHelp", "FuelHelp")                                          \
  SETTING(bool, "DamageHelp", false, DamageHelp, "DamageHelp", "DamageHelp")                                  \
  SETTING(bool, "NavigationAssistantState", true, NavigationAssistantState,                                   \
          "GetNavigationAssistantState", "SetNavigationAssistantState")                                       \
  SETTING(bool, "AudioState", true, AudioState, "GetAudioState", "SetAudioState")                             \
  SETTING_GIVEN(float, "AudioVolume", AudioVolume, "GetAudioVolume", "SetAudioVolume")                        \
  SETTING(bool, "MusicState", true, MusicState, "GetMusicState", "SetMusicState")                             \
  SETTING_GIVEN(float, "MusicVolume", MusicVolume, "GetMusicVolume", "SetMusicVolume")                        \
  SETTING(float, "SensitivityValue", 0.7f, SensitivityValue, "GetSensitivityValue", "SetSensitivityValue")    \
  SETTING(int32_t, "Measurement", 0, Measurement, "GetMeasurement", "SetMeasurement")                         \
  SETTING(int32_t, "FpsSettings", 0, FpsSettings, "GetFpsSettingsLevel", "SetFpsSettings")                    \
  SETTING_GIVEN(int32_t, "ControlsMode", ControlsMode, "GetControlsMode", "SetControlsMode")                  \
  SETTING_GIVEN(int32_t, "QualitySettingsLevel", QualitySettingsLevel,                                        \
                "GetQualitySettingsLevel", "SetQualitySettingsLevel")                                         \
  SETTING(float, "ResolutionValue", 0.9f, ResolutionValue, "GetResolutionValue", "SetResolutionValue")        \
  SETTING(bool, "FpsCheckUpState", false, FpsCheckUpState, "GetFpsCheckUpState", "SetFpsCheckUpState")        \
  /* The current profile, then the four slots; the empty name marks a slot that holds no profile. */          \
  SETTING(std::string, "ProfileName", DefaultGameData::ProfileName, ProfileName,                              \
          "GetProfileName", "SetProfileName")                                                                 \
  SETTING(std::string, "Profile1Name", DefaultGameData::ProfileName, Profile1Name,                            \
          "GetProfile1Name", "SetProfile1Name")                                                               \
  SETTING(std::string, "Profile2Name", DefaultGameData::ProfileName, Profile2Name,                            \
          "GetProfile2Name", "SetProfile2Name")                                                               \
  SETTING(std::string, "Profile3Name", DefaultGameData::ProfileName, Profile3Name,                            \
          "GetProfile3Name", "SetProfile3Name")                                                               \
  SETTING(std::string, "Profile4Name", DefaultGameData::ProfileName, Profile4Name,                            \
          "GetProfile4Name", "SetProfile4Name")
// clang-format on

// The values of one profile kept in the holder's records, one key per record, in the order the
// profile loads and saves them. `Records` names the records (ProfileRecordKinds.h), which also
// give the key's form and the record's index.
// RECORD(Records, Type, "key prefix", member, default, Name, HolderName, TraceName): GameData's
// Get<Name>(index, profile) and Set<Name>(index, value, profile); the holder's Get<HolderName>(index)
// and Set<HolderName>(index, value) of the record's `member`.
// RECORD_GIVEN(Records, Type, "key prefix", member, load default, Name, HolderName, TraceName): GameData's
// Get<Name>(index, default, profile).
// clang-format off
#define ROADHAVEN_PROFILE_RECORD_VALUES(RECORD, RECORD_GIVEN)                                                 \
  /* Homes; a free home counts as owned whatever its key says. */                                             \
  RECORD(Homes, bool, "Property_owned_", eventUnlocked, false,                                                \
         PropertyOwned, PropertyUnlocked, PropertyOwned)                                                      \
  RECORD_GIVEN(Homes, int32_t, "Property_customization_active_", eventCustomizationIndex, ctx.defaultFurniture, \
               PropertyCustomizationActive, PropertyCustomizationActive, PropertyCustomizationActive)         \
  /* Each club's copy of the races and parking events; a free one counts as unlocked. */                      \
  RECORD(Races, bool, "RaceUnlocked_", eventUnlocked, false, RaceUnlocked, RaceUnlocked, RaceUnlocked)        \
  RECORD(Races, int32_t, "BestRacePosition_", eventBestPosition, 0,                                           \
         BestRacePosition, BestRacePosition, BestRacePosition)                                                \
  RECORD(Races, float, "BestRaceFinish_", eventBestTime, 0.0f, BestRaceFinish, BestRaceFinish, BestRaceFinish) \
  RECORD(Parkings, bool, "ParkingUnlocked_", eventUnlocked, false,                                            \
         ParkingUnlocked, ParkingUnlocked, ParkingUnlocked)                                                   \
  RECORD(Parkings, int32_t, "BestParkingPosition_", eventBestPosition, 0,                                     \
         BestParkingPosition, BestParkingPosition, BestParkingPosition)                                       \
  RECORD(Parkings, float, "BestParkingFinish_", eventBestTime, 0.0f,                                          \
         BestParkingFinish, BestParkingFinish, BestParkingFinish)                                             \
  /* Discovered places. */                                                                                    \
  RECORD(FuelStations, bool, "FuelUnlocked_", eventUnlocked, false,                                           \
         FuelStationUnlocked, FuelStationUnlocked, FuelStationUnlocked)                                       \
  RECORD(ServiceStations, bool, "ServiceUnlocked_", eventUnlocked, false,                                     \
         ServiceStationUnlocked, ServiceStationUnlocked, ServiceStationUnlocked)                              \
  RECORD(Hospitals, bool, "HospitalUnlocked_", eventUnlocked, false,                                          \
         HospitalUnlocked, HospitalUnlocked, HospitalUnlocked)                                                \
  RECORD(VehicleSales, bool, "SalesUnlocked_", eventUnlocked, false,                                          \
         VehicleSalesUnlocked, VehicleSalesUnlocked, VehicleSalesUnlocked)                                    \
  /* Cars; a new profile's car is full and whole, at the start property, with the car's own parts. */         \
  RECORD(Cars, bool, "Vehicle_owned_", vehicleOwned, false, VehicleOwned, VehicleOwned, VehicleOwned)         \
  RECORD_GIVEN(Cars, float, "Vehicle_fuel_", vehicleFuel, r.vehicleTank, VehicleFuel, VehicleFuel, VehicleFuel) \
  RECORD(Cars, int32_t, "Vehicle_health_", vehicleHealth, 100, VehicleHealth, VehicleHealth, VehicleHealth)   \
  RECORD_GIVEN(Cars, int32_t, "Location_active_", vehicleLocation, ctx.startLocation,                         \
               ActiveLocation, ActiveLocation, ActiveLocation)                                                \
  RECORD_GIVEN(Cars, int32_t, "BodyColor_active_", vehiclePaint, r.vehicleDefaultPaint,                       \
               PaintActive, PaintActive, BodyColorActive)                                                     \
  RECORD_GIVEN(Cars, int32_t, "Vinyl_active_", vehicleVinyl, r.vehicleDefaultVinyl,                           \
               VinylActive, VinylActive, VinylActive)                                                         \
  RECORD_GIVEN(Cars, int32_t, "Engine_active_", vehicleEngine, r.vehicleDefaultEngine,                        \
               EngineActive, EngineActive, EngineActive)                                                      \
  RECORD_GIVEN(Cars, int32_t, "Turbo_active_", vehicleTurbo, r.vehicleDefaultTurbo,                           \
               TurboActive, TurboActive, TurboActive)                                                         \
  RECORD_GIVEN(Cars, int32_t, "Wheels_active_", vehicleWheels, r.vehicleDefaultWheels,                        \
               WheelsActive, WheelsActive, WheelsActive)                                                      \
  /* Avatars, and the buyable paints, vinyls and wheels. */                                                   \
  RECORD(Avatars, bool, "Avatar_owned_", avatarOwned, false, AvatarOwned, AvatarOwned, AvatarOwned)           \
  RECORD(Parts, bool, "Customization_owned_", customizationOwned, false,                                      \
         VehicleCustomizationOwned, CustomizationOwned, CustomizationOwned)
// clang-format on

// The values of one profile kept in the holder itself, prefix + profile each, loaded and saved
// after the records.
// WALLET(Type, "key prefix", member, default, Name, HolderName, TraceName): GameData's Get<Name>(profile)
// and Set<Name>(value, profile); the holder's Get<HolderName>() and Set<HolderName>(value).
// WALLET_GIVEN(Type, "key prefix", member, load default, Name, HolderName, TraceName): GameData's
// Get<Name>(default, profile).
// clang-format off
#define ROADHAVEN_PROFILE_WALLET_VALUES(WALLET, WALLET_GIVEN)                                                 \
  /* A new wallet holds the economy's start values at the moment of the read (GameDataValues.cpp). */         \
  WALLET(int32_t, "PlayerBank_Cash_", playerCash, StartCash(), Cash, PlayerCash, PlayerCash)                  \
  WALLET(int32_t, "PlayerBank_Crypto_", playerCrypto, StartCoin(), Crypto, PlayerCrypto, PlayerCrypto)        \
  WALLET_GIVEN(int32_t, "Avatar_active_", playerAvatarIndex, ctx.defaultAvatar,                               \
               AvatarActive, AvatarActive, AvatarActive)                                                      \
  WALLET_GIVEN(int32_t, "Vehicle_active_", playerVehicleIndex, ctx.defaultVehicle,                            \
               VehicleActive, VehicleActive, VehicleActive)
// clang-format on
