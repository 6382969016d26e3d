#pragma once

#include "engine/core/World.h"

namespace GameAssets::Scripts::Data {
class VehicleEventData;
}

namespace GameAssets::Scripts::Racing {

// The energy of a driving event's start, paid once per run: a restart from the pause menu (paid
// in fuel) takes the player back to the start of the event already paid for, whose next start
// then costs no energy again. A finished run uses its payment up.
class EventStartCredit : public Engine::WorldService {
 public:
  explicit EventStartCredit(Engine::World&) {}
  static EventStartCredit& Of(Engine::World& world) { return world.Service<EventStartCredit>(); }

  void Paid(const Data::VehicleEventData& record) {
    paid_ = &record;
    credit_ = nullptr;
  }
  void Finished() { paid_ = credit_ = nullptr; }
  // The paid event restarted: its next start is covered.
  void Restarted(const Data::VehicleEventData& record) {
    if (paid_ == &record) credit_ = &record;
  }
  // True, once, for the start a restart covers.
  bool TakeCredit(const Data::VehicleEventData& record) {
    if (credit_ != &record) return false;
    credit_ = nullptr;
    return true;
  }

 private:
  const Data::VehicleEventData* paid_ = nullptr;
  const Data::VehicleEventData* credit_ = nullptr;
};

}  // namespace GameAssets::Scripts::Racing
