#pragma once

namespace Varkendel {

// A component that its entity runs through creation, every frame, after every frame, every
// physics step and destruction (only while its own enabled flag is set). The flag is a field so
// the entity's per-frame test is a plain read; it is separate from the engine's enabled state.
class IGameEntityComponent {
 public:
  virtual ~IGameEntityComponent() = default;

  bool ComponentEnabled() const { return isEnabled_; }
  virtual void SetComponentEnabled(bool enabled) = 0;

  virtual void EntityAwake() = 0;
  virtual void EntityStart() = 0;
  virtual void EntityUpdate() = 0;
  virtual void EntityLateUpdate() = 0;
  virtual void EntityFixedUpdate() = 0;
  virtual void EntityOnDestroy() = 0;

 protected:
  bool isEnabled_ = false;
};

}  // namespace Varkendel
