#pragma once

#include <optional>

#include "systems/events/EventResult.h"

namespace GameAssets::Scripts::Data {
class VehicleEventData;
}

namespace GameAssets::Scripts::Racing {

// What entering a driving event costs the player, paid to the live economy and stored in the
// profile: the unlock of a locked event and the energy of a start.
class EventAdmission {
 public:
  // Race or parking by the record's type; none for any other record.
  static std::optional<EventKind> KindOf(const Data::VehicleEventData* record);
  // The unlock price, paid in the record's currency (an event of no currency is given for
  // nothing); the club-scoped event is then marked unlocked, the map brought up to date and the
  // profile saved at once, as for any purchase. False, with nothing changed, without the economy
  // or when the wallet cannot cover the price.
  static bool Unlock(const Data::VehicleEventData& record, EventKind kind, Data::RacingClubType club);
  // The start's energy; false, with nothing changed, without the economy or when the energy is short.
  static bool PayStart(const Data::VehicleEventData& record, EventKind kind);
};

}  // namespace GameAssets::Scripts::Racing
