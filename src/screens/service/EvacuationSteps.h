#pragma once

namespace GameAssets::Scripts::Interface {

// What both evacuation screens show and play: the failed and click sounds and the overlay's fade.
// The evacuation itself is `Economy::Evacuation` over `EvacuationServices`.
struct EvacuationSteps {
  static void PlayFailed();
  static void PlayClick();
  static void Fade();
};

}  // namespace GameAssets::Scripts::Interface
