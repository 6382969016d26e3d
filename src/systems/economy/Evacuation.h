#pragma once

#include <cstdint>

#include "systems/economy/IEvacuationServices.h"

namespace GameAssets::Scripts::Economy {

enum class EvacuationRefusal : uint8_t { None, NoPlace, NotEnoughCash };

struct EvacuationReceipt {
  EvacuationRefusal refusal = EvacuationRefusal::NoPlace;
  int32_t cost = 0;
  const Data::LocationData* place = nullptr;  // set unless there is none
};

// How an evacuation is paid and carried out. The place is found before anything is charged
// (without one the money would buy nothing); then the price is paid under the kind's analytics
// item; then, in this order: the place as the car's location, the arrival art (the emergency
// art for a hospital, the evacuation art otherwise), for a hospital the health restored, the
// teleport, the announcement and the save.
class Evacuation {
 public:
  // The analytics item a payment is reported under.
  static const char* Item(EvacuationKind kind);
  static Interface::LoadingScreenState Art(EvacuationKind kind);
  static EvacuationReceipt Run(EvacuationKind kind, IEvacuationServices& services);
};

}  // namespace GameAssets::Scripts::Economy
