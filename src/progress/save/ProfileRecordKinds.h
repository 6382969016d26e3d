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

// The records of one list of the holder, found by the entity index in `field`.
template <class R, std::vector<R> DataHolder::*list, int32_t R::*field>
struct RecordList {
  using Record = R;
  static constexpr int32_t R::*index = field;
  static std::vector<R>& All(DataHolder& holder) { return holder.*list; }
  static constexpr bool kFreeIsUnlocked = false;
  static constexpr bool kMissNamesIndex = false;
};

// The locations: homes, one club's copy of an event, stations, hospitals and dealers. A free home
// or event loads as unlocked whatever its key says; stations, hospitals and dealers are never free.
template <std::vector<RuntimeEventData> DataHolder::*list>
struct Locations : RecordList<RuntimeEventData, list, &RuntimeEventData::eventIndex> {
  static constexpr bool kFreeIsUnlocked = true;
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

struct Cars : RecordList<RuntimeVehicleData, &DataHolder::runtimeVehicleData, &RuntimeVehicleData::vehicleIndex>,
              ProfileItemKeys {
  static constexpr const char* kMissing = "Can't find runtime vehicle data";
};
struct Avatars : RecordList<RuntimeAvatarData, &DataHolder::runtimeAvatarData, &RuntimeAvatarData::avatarIndex>,
                 ProfileItemKeys {
  static constexpr const char* kMissing = "Can't find runtime avatar data";
};
struct Parts : RecordList<RuntimeCustomizationData, &DataHolder::runtimeCustomizationData,
                          &RuntimeCustomizationData::customizationIndex>,
               ProfileItemKeys {
  // The getters name the index they missed; the setters do not.
  static constexpr bool kMissNamesIndex = true;
  static constexpr const char* kMissing = "Can't find runtime customization data";
};

}  // namespace GameAssets::Scripts::Progress::ProfileRecordKinds
