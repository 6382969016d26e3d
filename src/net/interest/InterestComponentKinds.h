#pragma once

namespace Porvane {

// Registers the interest components as content kinds ("GridManager", "GridVisibleChecker"), once.
void RegisterInterestComponentKinds();

}  // namespace Porvane
