#pragma once

namespace Varkendel {

// Registers the harvestable entity as a component content can carry. Call before content loads;
// repeat calls do nothing.
void RegisterHarvestableEntityKinds();

}  // namespace Varkendel
