#pragma once

#include <cstdint>

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Varkendel {

class IGameEntity;

// Helpers over references to entities (an entity or one of its hit boxes).
struct GameEntityExtension {
  // The scene object of the entity behind the reference; none when the reference or its entity
  // is gone.
  static Engine::GameObject* GetSceneObject(IGameEntity* gameEntity);
  // The network object id of the entity behind the reference; 0 when the reference or its
  // entity is gone or has no identity.
  static uint32_t GetObjectId(IGameEntity* gameEntity);
};

}  // namespace Varkendel
