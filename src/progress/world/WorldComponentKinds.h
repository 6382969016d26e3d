#pragma once

namespace GameAssets::Scripts::Managers {

// Registers scene switching and world streaming with the content: the two managers' components
// and the cluster list's record kind. Call before content loads; repeat calls do nothing.
void RegisterWorldComponentKinds();

}  // namespace GameAssets::Scripts::Managers
