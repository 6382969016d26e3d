#pragma once

#include "control/controller/IControllerBuilding.h"
#include "engine/core/Behaviour.h"

namespace TestSupport {

// Stands in for a building piece's kind and state as the player controller reads them: the test
// sets each value; the build-mode set-up and the overlap release are counted.
class FakeControllerBuilding : public Engine::Behaviour, public Varkendel::IControllerBuilding {
 public:
  Kind kind = Kind::Other;
  bool open = false, lockable = false, locked = false, activatable = true, destroyed = false, canBuild = true;
  int buildModeSetups = 0, overlapReleases = 0;

  Kind BuildingKind() const override { return kind; }
  bool IsOpen() const override { return open; }
  bool Lockable() const override { return lockable; }
  bool IsLocked() const override { return locked; }
  bool Activatable() const override { return activatable; }
  bool IsDestroyed() const override { return destroyed; }
  bool CanBuild() const override { return canBuild; }
  void SetupAsBuildMode(bool) override { ++buildModeSetups; }
  void ReleaseOverlap() override { ++overlapReleases; }
};

}  // namespace TestSupport
