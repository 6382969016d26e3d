#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace GameAssets::Scripts::Vehicles {

// The gameplay camera rig as the car scene service switches it (the camera controller
// implements it).
class ICameraRig {
 public:
  virtual ~ICameraRig() = default;
  virtual void ChangeCamera() = 0;
};

// A car dashboard's layout (the dashboard display implements it).
enum class DashboardDisplayType : int32_t { Full = 0, Customization = 1, TopButtonsOnly = 2, Off = 3 };

class IDashboardDisplay {
 public:
  virtual ~IDashboardDisplay() = default;
  virtual DashboardDisplayType DisplayType() const = 0;
  virtual void SetDisplayType(DashboardDisplayType type) = 0;
};

// Where slow motion is asked for (the player input manager registers itself as the world's
// single instance).
class ISlowMotionSource {
 public:
  virtual ~ISlowMotionSource() = default;
  static ISlowMotionSource* Instance(Engine::World& world) { return world.Single<ISlowMotionSource>(); }
  virtual Engine::Event<bool>& OnSlowMotion() = 0;
};

}  // namespace GameAssets::Scripts::Vehicles
