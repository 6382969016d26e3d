#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kinds/combat/BaseBuffEntity.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Varkendel {

// Buffs the characters standing in it (its applier included) once per apply interval of real
// time, for the area's duration. The interval counts from the object's first frame and from each
// application, not from its set-up.
class AreaBuffEntity : public BaseBuffEntity {
 public:
  Engine::Event<> onDestroy;  // authored on templates; nothing raises it
  float applyDuration = 0;
  double lastAppliedTime = 0;
  std::map<uint32_t, Engine::Ref<BaseCharacterEntity>> receivingBuffCharacters;

  using BaseBuffEntity::Setup;
  // Returns to the pool after `areaDuration` seconds of game time. What stands inside already is
  // found by an overlap of the area's own trigger shape.
  virtual void Setup(BaseCharacterEntity* buffApplier, const ::BaseSkill* skill, int16_t skillLevel, float areaDuration,
                     float applyDuration);

  void TriggerEnter(Engine::GameObject& other);
  void TriggerExit(Engine::GameObject& other);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
  void OnTriggerExit2D(Engine::Collider2D& other) override;
  void OnPushBack() override;
};

}  // namespace Varkendel
