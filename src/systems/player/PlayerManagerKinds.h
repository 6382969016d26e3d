#pragma once

namespace GameAssets::Scripts::Managers {

// Registers the player manager and the vehicle entity as components content can carry, and the
// network identity that makes a car template networked (its copies keep the asset id the player
// manager gives the template). Call before content loads; repeat calls do nothing.
void RegisterPlayerManagerKinds();

}  // namespace GameAssets::Scripts::Managers
