#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace Engine {
class Text;
class Transform;
}  // namespace Engine

namespace Varkendel {

class UIFollowWorldObject;

// One number floating over an entity that was hit or healed: a copy of a template that follows
// the entity's combat text point and destroys itself after its lifetime.
class UICombatText : public Engine::Behaviour {
 public:
  float lifeTime = 2;
  std::string format = "{0}";
  bool showPositiveSign = false;

  template <class V>
  void Fields(V& v) {
    v("lifeTime", lifeTime);
    v("format", format);
    v("showPositiveSign", showPositiveSign);
  }

  int32_t Amount() const { return amount_; }
  // Writes the format with the amount grouped by blanks ("1 234"), "+" before a positive amount
  // when asked.
  void SetAmount(int32_t amount);
  void Follow(Engine::Transform* target);

  UIFollowWorldObject* CacheObjectFollower();
  Engine::Text* CacheText();

  UICombatText() { SkipFrameHooks(kAllFrameHooks); }

 protected:
  void Awake() override;
  // Its follower moves it; it has no frame work itself, and the world skips these hooks.
  void FixedUpdate() final {}
  void Update() final {}
  void LateUpdate() final {}

 private:
  void CacheComponents();
  // Looked up again whenever the object's components have changed since.
  UIFollowWorldObject* follower_ = nullptr;
  Engine::Text* text_ = nullptr;
  uint32_t cachedStructure_ = 0;
  int32_t amount_ = 0;
  bool alreadyCachedComponents_ = false;
};

}  // namespace Varkendel
