#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"

class IWeaponAbilityController;

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Varkendel {

class BaseGameEntity;

// Shows its objects after every frame exactly while its condition holds. The objects are listed
// as children under "Objects" when the list is not set.
class HudActivator : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> activateObjects;

  template <class V>
  void Fields(V& /*v*/) {}

  // The condition, read once per frame.
  virtual bool Condition() const = 0;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void SetObjectsActive(bool show);
};

// The activate button: another player, a car, an NPC or a building is selected.
class ActivateButtonActivator : public HudActivator {
 public:
  bool Condition() const override;
};

// The pick-up button: an item drop is selected.
class PickUpButtonActivator : public HudActivator {
 public:
  bool Condition() const override;
};

// The reload button: the right-hand item of the owning character's current weapon set, or failing
// that the left-hand one, is a weapon that needs ammo.
class ReloadButtonActivator : public HudActivator {
 public:
  bool Condition() const override;
};

// The zoom button: the weapon in hand has a zoom ability. The player controller, seen as a weapon
// ability controller, is taken once and kept while it lives.
class ZoomButtonActivator : public HudActivator {
 public:
  bool canZoom = false;  // the condition of the last frame

  bool Condition() const override;
  IWeaponAbilityController* Controller() const { return controllerObject_ ? controller_ : nullptr; }

 protected:
  void LateUpdate() override;

 private:
  Engine::Ref<Engine::Behaviour> controllerObject_;
  IWeaponAbilityController* controller_ = nullptr;  // read only while controllerObject_ lives
};

// The activators of the gameplay root's windows: each shows its objects while its window is
// visible, and hides them while there is no root.
class DismantleItemUIActivator : public HudActivator {
 public:
  bool Condition() const override;
};
class EnhanceSocketItemUIActivator : public HudActivator {
 public:
  bool Condition() const override;
};
class RefineItemUIActivator : public HudActivator {
 public:
  bool Condition() const override;
};
class RepairItemUIActivator : public HudActivator {
 public:
  bool Condition() const override;
};
class ShopUIActivator : public HudActivator {
 public:
  bool Condition() const override;
};
class StorageUIActivator : public HudActivator {
 public:
  bool Condition() const override;
};

// The crosshair turns `hitColor` while the controller's selected entity has hit points.
class SetCrosshairColorWhileHitDamageable : public Engine::Behaviour {
 public:
  Engine::Color notHitColor{0, 1, 0, 1};
  Engine::Color hitColor{1, 0, 0, 1};
  std::vector<Engine::Ref<Engine::Image>> crosshairImages;  // the images below it when not set

  template <class V>
  void Fields(V& v) {
    v("notHitColor", notHitColor);
    v("hitColor", hitColor);
  }

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace Varkendel
