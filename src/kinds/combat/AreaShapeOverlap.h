#pragma once

#include <vector>

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Varkendel {

// The scene objects of the colliders that overlap the trigger shapes (sphere and box in 3D,
// circle in 2D) on `area` itself, in query order, each object once and `area` left out. An area
// set up where something already stands learns of it here, since it receives no trigger enter.
std::vector<Engine::GameObject*> OverlapAreaShape(Engine::GameObject& area, bool dimension2D);

}  // namespace Varkendel
