#pragma once

namespace Varkendel {

// Registers the warp portal as a component content can carry (the unhittable marker is the game
// data's). Call before content loads; repeat calls do nothing.
void RegisterWarpPortalKinds();

}  // namespace Varkendel
