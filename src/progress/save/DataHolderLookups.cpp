/*
 * Finds a holder's record by its index and reads or writes one value in it. Everything goes
 * through Find, which scans the records of one kind; Get and Set add the handling of a missing
 * record, and the macros at the end turn each listed value into a public getter and setter. The
 * setters change the record in memory only and write nothing to the preference store.
 */
#include <string>
#include <type_traits>

#include "progress/save/DataHolder.h"
#include "progress/save/DataHolderLog.h"
#include "progress/save/ProfileRecordKinds.h"

// The holder's lookups by entity index: the records, and the accessor pair of each stored value
// of ProfileValues.h.
namespace GameAssets::Scripts::Progress {

namespace {

using namespace ProfileRecordKinds;

// The first record of the kind that carries `index`; null, with the kind's error logged, when none
// does.
template <class Kind>
typename Kind::Record* Find(DataHolder& holder, int32_t index, bool read) {
  // A linear scan: with duplicate indexes the first record wins and later ones cannot be reached.
  for (typename Kind::Record& record : Kind::All(holder))
    if (record.*Kind::index == index) return &record;
  // The index joins the message only for reads, and only for kinds that ask for it; a failed write
  // logs the plain text.
  if (Kind::kMissNamesIndex && read) DataHolderLog().Error(std::string(Kind::kMissing) + " " + std::to_string(index));
  else DataHolderLog().Error(Kind::kMissing);
  return nullptr;
}

// A missing record reads as T{}, that is 0 or false, which a caller cannot tell from a stored 0 or
// false.
template <class Kind, class T>
T Get(DataHolder& holder, int32_t index, T Kind::Record::*member) {
  const typename Kind::Record* record = Find<Kind>(holder, index, true);
  return record ? record->*member : T{};
}

// A write to an unknown index is dropped after the error; no record is created for it.
template <class Kind, class T>
void Set(DataHolder& holder, int32_t index, T Kind::Record::*member, T value) {
  if (typename Kind::Record* record = Find<Kind>(holder, index, false)) record->*member = value;
}

}  // namespace

// The pointer leads to the holder's own record, so writes through it change the holder. It can be
// null, and must not be kept while records are still being added.
RuntimeEventData* DataHolder::GetPropertyData(int32_t index) { return Find<Homes>(*this, index, true); }
RuntimeEventData* DataHolder::GetFuelStationData(int32_t index) { return Find<FuelStations>(*this, index, true); }
RuntimeEventData* DataHolder::GetServiceStationData(int32_t index) { return Find<ServiceStations>(*this, index, true); }
RuntimeEventData* DataHolder::GetHospitalData(int32_t index) { return Find<Hospitals>(*this, index, true); }
RuntimeEventData* DataHolder::GetVehicleSalesData(int32_t index) { return Find<VehicleSales>(*this, index, true); }
RuntimeEventData* DataHolder::GetRaceData(int32_t index) { return Find<Races>(*this, index, true); }
RuntimeEventData* DataHolder::GetParkingData(int32_t index) { return Find<Parkings>(*this, index, true); }

// Type must match the member's type exactly, because Set deduces T from both the member pointer
// and the value.
#define ROADHAVEN_HOLDER_RECORD(Records, Type, prefix, member, fallback, Name, HolderName, TraceName)              \
  Type DataHolder::Get##HolderName(int32_t index) { return Get<Records>(*this, index, &Records::Record::member); } \
  void DataHolder::Set##HolderName(int32_t index, Type newValue) {                                                 \
    Set<Records>(*this, index, &Records::Record::member, newValue);                                                \
  }
// The default matters only when loading, so this form passes an empty argument in its place.
#define ROADHAVEN_HOLDER_RECORD_GIVEN(Records, Type, prefix, member, loadDefault, Name, HolderName, TraceName) \
  ROADHAVEN_HOLDER_RECORD(Records, Type, prefix, member, , Name, HolderName, TraceName)

ROADHAVEN_PROFILE_RECORD_VALUES(ROADHAVEN_HOLDER_RECORD, ROADHAVEN_HOLDER_RECORD_GIVEN)

}  // namespace GameAssets::Scripts::Progress
