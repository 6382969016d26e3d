#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Varkendel {

class CharacterEntity;

// The marker over a character on a client: this client's own character, an ally, an enemy or a
// neutral one, in that order, for characters within range of the local character. The relation
// is looked at again after the repeat rate of real time; out of range, or without a local
// character, every marker is hidden.
class CharacterAllianceIndicator : public Engine::Behaviour {
 public:
  // Unset markers are taken from the children "OwningIndicator", "AllyIndicator",
  // "EnemyIndicator" and "NeutralIndicator" when the indicator is created.
  Engine::Ref<Engine::GameObject> owningIndicator;
  Engine::Ref<Engine::GameObject> allyIndicator;
  Engine::Ref<Engine::GameObject> enemyIndicator;
  Engine::Ref<Engine::GameObject> neutralIndicator;
  float updateWithinRange = 30;
  float updateRepeatRate = 0.5f;
  double lastUpdateTime = -1.0e9;
  bool tempVisibleResult = false;

  template <class V>
  void Fields(V& v) {
    v("updateWithinRange", updateWithinRange);
    v("updateRepeatRate", updateRepeatRate);
  }

  CharacterEntity* Character() const { return character_.Get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void HideAll();
  // Shows or hides `indicator` when its state differs; whether it is shown.
  static bool Switch(const Engine::Ref<Engine::GameObject>& indicator, bool show);

  Engine::Ref<CharacterEntity> character_;
};

}  // namespace Varkendel
