#pragma once

#include "systems/events/EventResult.h"

namespace GameAssets::Scripts::Data {
class VehicleEventData;
}

namespace GameAssets::Scripts::Racing {

class IEventLedger;

// The end of a driving event: its prize by place, the club-scoped best place and time, the
// level-end report and the save, decided from the event's record and the player's standing and
// applied through the ledger, in that order.
//   - A place of 1 to 3 is paid that place's prize, any later place the runner-up prize; a place
//     of 0 is paid nothing, keeps no best result and is no success.
//   - A better place (lower, or any where none is stored) replaces the stored one; so does a
//     faster time, or any time where none is stored.
//   - The level end reports success for a place of 1 to 3.
class EventOutcome {
 public:
  static EventResult Settle(const Data::VehicleEventData& record, EventKind kind, Data::RacingClubType club,
                            const EventStanding& standing, IEventLedger& ledger);
};

}  // namespace GameAssets::Scripts::Racing
