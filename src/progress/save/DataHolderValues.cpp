/*
 * Moves the profile's values between the holder's records and GameData. LoadValues gathers the
 * defaults of a new profile, then reads each kind of record and finally the wallet; SaveValues
 * writes the same kinds in the same order. The value lists are expanded inside templates that keep
 * only the entries of the kind at hand, so a new list entry is loaded and saved without a change
 * here. Both walk existing records and use profileName in the keys, so the records and the name
 * must be in place first.
 */
#include <string>
#include <type_traits>

#include "definitions/driving/AvatarData.h"
#include "definitions/driving/PropertyCustomizationData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/VehicleData.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "progress/save/DataHolderLog.h"
#include "progress/save/GameData.h"
#include "progress/save/IProfilePlayer.h"
#include "progress/save/ProfileRecordKinds.h"
#include "progress/save/ProfileSeams.h"

// The load and save of every stored value of the profile, made from the lists of ProfileValues.h.
namespace GameAssets::Scripts::Progress {

namespace {

using namespace ProfileRecordKinds;

// What the defaults of a new profile's values come from.
struct ProfileLoadContext {
  int32_t startLocation = 0;     // where a new profile's cars are parked
  int32_t defaultFurniture = 0;  // the furniture set of a new profile's homes
  // This and the next stay 0 when there is no player or it has no default.
  int32_t defaultAvatar = 0;
  int32_t defaultVehicle = 0;
};

// Puts one stored value into the record. For kinds whose free items count as unlocked, a free item
// stored as false still becomes true, and the next save writes that true.
template <class Kind, class T>
void Loaded(typename Kind::Record& record, T Kind::Record::*member, T stored) {
  // The check must be resolved at compile time: a pointer to a float or int member cannot be
  // compared with one to a bool member.
  if constexpr (Kind::kFreeIsUnlocked && std::is_same_v<T, bool>) {
    // Other bool members share this type, so the pointer comparison singles out the unlocked flag.
    if (member == &Kind::Record::eventUnlocked) stored = stored || record.eventIsFree;
  }
  record.*member = stored;
}

// The records of one kind, record by record, each of its values in the list's order; `after`
// runs on each record once its values are in.
template <class Kind, class After>
void LoadRecords(DataHolder& holder, const ProfileLoadContext& ctx, After after) {
  const std::string& profile = holder.profileName;
  for (typename Kind::Record& r : Kind::All(holder)) {
    // The index is part of every key of this record, so a changed index would read another item's
    // values.
    const int32_t index = r.*Kind::index;
// The list holds the values of all kinds. Since the condition depends on Kind, entries of other
// kinds are discarded and may name members this record does not have.
#define ROADHAVEN_LOAD(Records, Type, prefix, member, fallback, Name, HolderName, TraceName) \
  if constexpr (std::is_same_v<Records, Kind>)                                               \
    Loaded<Kind>(r, &Kind::Record::member, GameData::Get##Name(index, profile));
// loadDefault is expanded in this scope and may name ctx, r and index, so renaming these locals
// can break the lists.
#define ROADHAVEN_LOAD_GIVEN(Records, Type, prefix, member, loadDefault, Name, HolderName, TraceName) \
  if constexpr (std::is_same_v<Records, Kind>)                                                        \
    Loaded<Kind>(r, &Kind::Record::member, GameData::Get##Name(index, loadDefault, profile));
    ROADHAVEN_PROFILE_RECORD_VALUES(ROADHAVEN_LOAD, ROADHAVEN_LOAD_GIVEN)
#undef ROADHAVEN_LOAD
#undef ROADHAVEN_LOAD_GIVEN
    after(r);
  }
}

// For kinds that need no check after loading; the callback does nothing.
template <class Kind>
void LoadRecords(DataHolder& holder, const ProfileLoadContext& ctx) {
  LoadRecords<Kind>(holder, ctx, [](const typename Kind::Record&) {});
}

// Writes every listed value of each record, changed or not, so defaults taken at load become
// stored values.
template <class Kind>
void SaveRecords(DataHolder& holder) {
  const std::string& profile = holder.profileName;
  for (const typename Kind::Record& r : Kind::All(holder)) {
    const int32_t index = r.*Kind::index;
#define ROADHAVEN_SAVE(Records, Type, prefix, member, fallback, Name, HolderName, TraceName) \
  if constexpr (std::is_same_v<Records, Kind>) GameData::Set##Name(index, r.member, profile);
    // Saving needs no default, so one macro serves both forms of list entry.
    ROADHAVEN_PROFILE_RECORD_VALUES(ROADHAVEN_SAVE, ROADHAVEN_SAVE)
#undef ROADHAVEN_SAVE
  }
}

// Makes the text for the error message: a home 'Villa' with index 12 gives "'Villa' (12)", and an
// index no property has gives just the number.
std::string PropertyName(const Managers::LocationsManager& locations, int32_t index) {
  for (const Data::LocationData* location : locations.locationsData)
    if (dynamic_cast<const Data::PropertyData*>(location) && location->entityIndex == index)
      return "'" + location->Name() + "' (" + std::to_string(index) + ")";
  return std::to_string(index);
}

// A home's furniture set must exist: one that does not is replaced by the default set. The set
// gives the home's level points.
void CheckFurniture(const Managers::LocationsManager& locations, RuntimeEventData& home) {
  const Data::PropertyCustomizationData* defaultSet = locations.defaultCustomization;
  const Data::PropertyCustomizationData* set = locations.GetPropertyCustomizationByIndex(home.eventCustomizationIndex);
  // The replacement index goes into the record, so the next save stores it and the error does not
  // return for this home.
  if (!set) {
    DataHolderLog().Error("Property " + PropertyName(locations, home.eventIndex) + " names furniture set " +
                          std::to_string(home.eventCustomizationIndex) +
                          ", which does not exist: it gets the default set");
    set = defaultSet;
    home.eventCustomizationIndex = defaultSet ? defaultSet->entityIndex : 0;
  }
  // Level points are taken from the set on each load. With neither the named nor a default set,
  // the home ends with index 0 and 0 points.
  home.eventLevelPoints = set ? set->levelPoints : 0;
}

}  // namespace

void DataHolder::LoadValues(const Managers::LocationsManager& locations, const ProfileSeams& seams) {
  const Data::AvatarData* avatar = seams.player ? seams.player->DefaultAvatar() : nullptr;
  const Data::VehicleData* vehicle = seams.player ? seams.player->DefaultVehicle() : nullptr;
  // Each missing source falls back to index 0, so loading goes on without a start home, default
  // set or player.
  const ProfileLoadContext ctx{
      .startLocation = locations.startProperty ? locations.startProperty->entityIndex : 0,
      .defaultFurniture = locations.defaultCustomization ? locations.defaultCustomization->entityIndex : 0,
      .defaultAvatar = avatar ? avatar->entityIndex : 0,
      .defaultVehicle = vehicle ? vehicle->entityIndex : 0,
  };
  // The check runs after all values of a home are in, because it needs the furniture index just
  // loaded.
  LoadRecords<Homes>(*this, ctx, [&locations](RuntimeEventData& home) { CheckFurniture(locations, home); });
  LoadRecords<Races>(*this, ctx);
  LoadRecords<Parkings>(*this, ctx);
  LoadRecords<FuelStations>(*this, ctx);
  LoadRecords<ServiceStations>(*this, ctx);
  LoadRecords<Hospitals>(*this, ctx);
  LoadRecords<VehicleSales>(*this, ctx);
  LoadRecords<Cars>(*this, ctx);
  LoadRecords<Avatars>(*this, ctx);
  LoadRecords<Parts>(*this, ctx);
// Wallet values are members of the holder itself, so their keys take the profile but no index. The
// macro names are free again after the #undef above.
#define ROADHAVEN_LOAD(Type, prefix, member, fallback, Name, HolderName, TraceName) \
  member = GameData::Get##Name(profileName);
#define ROADHAVEN_LOAD_GIVEN(Type, prefix, member, loadDefault, Name, HolderName, TraceName) \
  member = GameData::Get##Name(loadDefault, profileName);
  ROADHAVEN_PROFILE_WALLET_VALUES(ROADHAVEN_LOAD, ROADHAVEN_LOAD_GIVEN)
#undef ROADHAVEN_LOAD
#undef ROADHAVEN_LOAD_GIVEN
}

// Each setter writes to the store at once; nothing here flushes it. A kind left out of this list
// would load but never be saved.
void DataHolder::SaveValues() {
  SaveRecords<Homes>(*this);
  SaveRecords<Races>(*this);
  SaveRecords<Parkings>(*this);
  SaveRecords<FuelStations>(*this);
  SaveRecords<ServiceStations>(*this);
  SaveRecords<Hospitals>(*this);
  SaveRecords<VehicleSales>(*this);
  SaveRecords<Cars>(*this);
  SaveRecords<Avatars>(*this);
  SaveRecords<Parts>(*this);
// Member and profile name are the only inputs, so both forms of wallet entry share this macro.
#define ROADHAVEN_SAVE(Type, prefix, member, fallback, Name, HolderName, TraceName) \
  GameData::Set##Name(member, profileName);
  ROADHAVEN_PROFILE_WALLET_VALUES(ROADHAVEN_SAVE, ROADHAVEN_SAVE)
#undef ROADHAVEN_SAVE
}

}  // namespace GameAssets::Scripts::Progress
