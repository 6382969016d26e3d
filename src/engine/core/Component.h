#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class World;
class Behaviour;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

// Something attached to a game object. Only behaviours (below) take part in the frame.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& GetGameObject() const { return *gameObject_; }
  bool IsAttached() const { return gameObject_ != nullptr; }
  Transform& GetTransform() const;
  World& GetWorld() const;
  const std::string& Name() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;

  // This component as a behaviour, or null: what the frame and activation loops ask of every
  // component, answered without a cast.
  Behaviour* AsBehaviour() const { return behaviour_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Behaviour;
  GameObject* gameObject_ = nullptr;
  Behaviour* behaviour_ = nullptr;
};

}  // namespace Engine
