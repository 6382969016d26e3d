#pragma once

namespace Engine {

class GameObject;
class Scene;
class World;

// A scene change's end: once the active scene is no longer `previous`, every loaded scene but the
// active one closes with its objects, as in a single load, and only the objects kept across loads
// stay. `keep` (the session's own object) is moved among those first, so the change never
// destroys the manager that runs it. A change to the scene already active closes nothing.
void CloseReplacedScenes(World& world, const Scene& previous, GameObject& keep);

}  // namespace Engine
