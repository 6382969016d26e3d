#pragma once

#include "definitions/items/BaseItem.h"
#include "definitions/items/IUsableItem.h"

// An item used from the inventory that has no aiming of its own.
class BaseUsableItem : public BaseItem, public virtual IUsableItem {
 public:
  bool HasCustomAimControls() const override { return false; }
  std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2, const AimControlData&) override {
    return std::nullopt;
  }
  void FinishAimControls(bool) override {}  // no aim was started: nothing to finish
};
