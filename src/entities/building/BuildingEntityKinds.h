#pragma once

namespace Varkendel {

// Registers the building pieces, their snap areas, tinted hit boxes and placement detectors as
// components content can carry. Call before content loads; repeat calls do nothing.
void RegisterBuildingEntityKinds();

}  // namespace Varkendel
