/*
 * Carries out an evacuation in one pass through IEvacuationServices, which does the actual work,
 * and reports the outcome in a receipt.
 */
#include "systems/economy/Evacuation.h"

namespace GameAssets::Scripts::Economy {

const char* Evacuation::Item(EvacuationKind kind) {
  switch (kind) {
    case EvacuationKind::Hospital: return "med";
    case EvacuationKind::FuelStation: return "evac_fuel";
    case EvacuationKind::ServiceStation: return "evac_repair";
  }
  // Reached only by a value outside the enumeration.
  return "med";
}

Interface::LoadingScreenState Evacuation::Art(EvacuationKind kind) {
  return kind == EvacuationKind::Hospital ? Interface::LoadingScreenState::EmergencyState
                                          : Interface::LoadingScreenState::EvacuationState;
}

EvacuationReceipt Evacuation::Run(EvacuationKind kind, IEvacuationServices& services) {
  EvacuationReceipt receipt;
  receipt.place = services.NearestPlace(kind);
  // The receipt starts out as NoPlace with cost 0, so it already tells the outcome.
  if (!receipt.place) return receipt;
  receipt.cost = services.Price(kind);
  // On a refused payment the receipt still carries the place and the cost, and none of the steps
  // below has run.
  if (!services.Pay(receipt.cost, Item(kind))) {
    receipt.refusal = EvacuationRefusal::NotEnoughCash;
    return receipt;
  }
  receipt.refusal = EvacuationRefusal::None;
  services.SetCarLocation(*receipt.place);
  services.ShowArrivalArt(Art(kind));
  if (kind == EvacuationKind::Hospital) services.RestoreHealth();
  services.Teleport(*receipt.place);
  services.Announce();
  services.Save();
  return receipt;
}

}  // namespace GameAssets::Scripts::Economy
