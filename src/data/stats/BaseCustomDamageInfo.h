#pragma once

#include "engine/assets/DataAsset.h"

// The extension point for a delivery that is neither melee, missile nor ray. Only the parts the
// data layer asks for are declared here; launching and the damage transforms belong to the
// combat layer, which adds them when a concrete delivery exists.
class BaseCustomDamageInfo : public Engine::DataAsset {
 public:
  virtual float GetDistance() const = 0;
  virtual float GetFov() const = 0;
  virtual void PrepareRelatesData() {}
};
