#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Toggle;
}  // namespace Engine

namespace Varkendel {

// The toggle and objects that stand for one weapon set.
struct ActivatingGameObjects {
  uint8_t equipWeaponSet = 0;
  Engine::Ref<Engine::Toggle> toggle;
  std::vector<Engine::Ref<Engine::GameObject>> gameObjects;
  template <class V>
  void Fields(V& v) {
    v("equipWeaponSet", equipWeaponSet);
    v("toggle", toggle);
    v("gameObjects", gameObjects);
  }
};

// Which weapon set is active: its toggle on and its objects shown. Turning another set's toggle
// on asks the server to switch to that set.
class UIEquipWeaponsManager : public Engine::Behaviour {
 public:
  std::vector<ActivatingGameObjects> activatingGameObjects;

  template <class V>
  void Fields(V& v) {
    v("activatingGameObjects", activatingGameObjects);
  }

  void OnClickSwitchEquipWeaponSet(uint8_t equipWeaponSet);
  uint8_t ShownEquipWeaponSet() const { return dirtyEquipWeaponSet_; }

 protected:
  // Unset entries come from the children "WeaponSet0", "WeaponSet1", ... (a toggle each, its
  // child "Active" and the child "Slots<set>" of this object shown while the set is active).
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void ShowActive(uint8_t equipWeaponSet);

  uint8_t dirtyEquipWeaponSet_ = 0;
  bool updatingActivatingGameObjects_ = false;
};

}  // namespace Varkendel
