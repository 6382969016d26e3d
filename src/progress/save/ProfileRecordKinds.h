#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "progress/save/DataHolder.h"
#include "progress/save/GameDataKeys.h"

// The kinds of record the profile keeps a value in (the `Records` of ProfileValues.h): where the
// holder keeps them, which field carries the entity index, the form of their keys and the error a
// lookup logs for an index that no record carries. Read by the profile store's own sources only.
namespace GameAssets::Scripts::Progress::ProfileRecordKinds {

// Keys of the form prefix + profile + "_" + index.
struct ProfileItemKeys {
  static std::string Key(std::string_view prefix, int32_t index, std::string_view profile) {
    return GameDataKeys::PerProfileItem(prefix, profile, index);
  }
};
// Keys of the form prefix + index + "_" + profile.
struct ItemProfileKeys {
  static std::string Key(std::string_view prefix, int32_t index, std::string_view profile) {
    return GameDataKeys::PerItemProfile(prefix, index, profile);
  }
};

// The locations: homes, one club's copy of an event, stations, hospitals and dealers.
template <std::vector<RuntimeEventData> DataHolder::*list>
struct Locations {
  using Record = RuntimeEventData;
  static constexpr int32_t Record::*index = &Record::eventIndex;
  static std::vector<Record>& All(DataHolder& holder) { return holder.*list; }
  // A free home or event loads as unlocked whatever its key says.
  static constexpr bool kFreeIsUnlocked = true;
  static constexpr bool kMissNamesIndex = false;
};

struct Homes : Locations<&DataHolder::runtimePropertyData>, ProfileItemKeys {
  static constexpr const char* kMissing = "Can't find runtime property data";
};
struct Races : Locations<&DataHolder::runtimeRaceData>, ItemProfileKeys {
  static constexpr const char* kMissing = "Can't find runtime race data";
};
struct Parkings : Locations<&DataHolder::runtimeParkingData>, ItemProfileKeys {
  static constexpr const char* kMissing = "Can't find runtime parking data";
};
// Stations, hospitals and dealers are never free.
struct FuelStations : Locations<&DataHolder::runtimeFuelStationData>, ItemProfileKeys {
  static constexpr const char* kMissing = "Can't find runtime fuel station data";
};
struct ServiceStations : Locations<&DataHolder::runtimeServiceStationData>, ItemProfileKeys {
  static constexpr const char* kMissing = "Can't find runtime service station data";
};
struct Hospitals : Locations<&DataHolder::runtimeHospitalData>, ItemProfileKeys {
  static constexpr const char* kMissing = "Can't find runtime hospital data";
};
struct VehicleSales : Locations<&DataHolder::runtimeVehicleSalesData>, ItemProfileKeys {
  static constexpr const char* kMissing = "Can't find runtime vehicle sales data";
};

struct Cars : ProfileItemKeys {
  using Record = RuntimeVehicleData;
  static constexpr int32_t Record::*index = &Record::vehicleIndex;
  static std::vector<Record>& All(DataHolder& holder) { return holder.runtimeVehicleData; }
  static constexpr bool kFreeIsUnlocked = false;
  static constexpr bool kMissNamesIndex = false;
  static constexpr const char* kMissing = "Can't find runtime vehicle data";
};

struct Avatars : ProfileItemKeys {
  using Record = RuntimeAvatarData;
  static constexpr int32_t Record::*index = &Record::avatarIndex;
  static std::vector<Record>& All(DataHolder& holder) { return holder.runtimeAvatarData; }
  static constexpr bool kFreeIsUnlocked = false;
  static constexpr bool kMissNamesIndex = false;
  static constexpr const char* kMissing = "Can't find runtime avatar data";
};

struct Parts : ProfileItemKeys {
  using Record = RuntimeCustomizationData;
  static constexpr int32_t Record::*index = &Record::customizationIndex;
  static std::vector<Record>& All(DataHolder& holder) { return holder.runtimeCustomizationData; }
  static constexpr bool kFreeIsUnlocked = false;
  // The getters name the index they missed; the setters do not.
  static constexpr bool kMissNamesIndex = true;
  static constexpr const char* kMissing = "Can't find runtime customization data";
};

}  // namespace GameAssets::Scripts::Progress::ProfileRecordKinds
