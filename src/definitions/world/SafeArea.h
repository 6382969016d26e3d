#pragma once

#include "engine/core/Behaviour.h"

namespace Varkendel {

// What a safe area marks on an entity entering or leaving it.
class ISafeAreaEntity {
 public:
  virtual ~ISafeAreaEntity() = default;
  virtual bool IsInSafeArea() const = 0;
  virtual void SetIsInSafeArea(bool inside) = 0;
};

// A trigger volume marking the entities inside it. It keeps no state: an entity's flag follows
// the last enter or exit of any safe area.
class SafeArea : public Engine::Behaviour {
 public:
  // Ray queries skip this layer, so the volume never blocks aiming or ground searches.
  static constexpr int32_t kIgnoreRaycastLayer = 2;

 protected:
  void Awake() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
  void OnTriggerExit2D(Engine::Collider2D& other) override;

 private:
  static void Mark(Engine::GameObject& object, bool inside);
};

}  // namespace Varkendel
