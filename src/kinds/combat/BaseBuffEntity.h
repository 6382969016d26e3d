#pragma once

#include <cstdint>
#include <memory>

#include "base/pools/PoolDescriptor.h"
#include "engine/core/Ref.h"

class BaseSkill;

namespace Varkendel {

class BaseCharacterEntity;
class FxCollection;

// A pooled object that buffs characters with a skill's buff. Every peer that runs the skill
// places its own copy; only the server's buffs anyone (the character's ApplyBuff acts on the
// server alone).
class BaseBuffEntity : public PoolDescriptor {
 public:
  BaseBuffEntity();
  ~BaseBuffEntity() override;

  bool applyBuffToEveryone = false;
  Engine::Ref<BaseCharacterEntity> buffApplier;
  const ::BaseSkill* skill = nullptr;
  int16_t skillLevel = 0;

  template <class V>
  void Fields(V& v) {
    PoolDescriptor::Fields(v);
    v("applyBuffToEveryone", applyBuffToEveryone);
  }

  // Play-on-awake off on every sound (warns when the template is gone).
  void InitPrefab() override;
  // Every particle system and sound plays (sounds at volume 1).
  void OnGetInstance() override;

  virtual void Setup(BaseCharacterEntity* buffApplier, const ::BaseSkill* skill, int16_t skillLevel);
  // The skill's buff for the target when the object buffs everyone or the target is the
  // applier's ally; nothing for no target.
  virtual void ApplyBuffTo(BaseCharacterEntity* target);

  Engine::Transform* CacheTransform() const { return cacheTransform_; }

 protected:
  void Awake() override;
  FxCollection& Fx();

 private:
  Engine::Transform* cacheTransform_ = nullptr;
  std::unique_ptr<FxCollection> fxCollection_;
};

}  // namespace Varkendel
