#pragma once

namespace GameAssets::Scripts::Avatar::Character {

// Registers the avatar helpers, the cameras, the input manager, the sound, the touch layout and
// the body solvers they drive as content component kinds (once per process).
void RegisterAvatarComponentKinds();

}  // namespace GameAssets::Scripts::Avatar::Character
