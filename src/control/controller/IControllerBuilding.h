#pragma once

#include <cstdint>

namespace Varkendel {

// What the player's controller reads of a building piece: its kind and lock state for
// activation, whether it counts for activation at all, and, for a placement preview, whether it
// can stand where it is. A component of the building's object implements it.
class IControllerBuilding {
 public:
  enum class Kind { Other, Door, Storage, Workbench };
  virtual ~IControllerBuilding() = default;
  virtual Kind BuildingKind() const = 0;
  virtual bool IsOpen() const = 0;  // doors
  virtual bool Lockable() const = 0;
  virtual bool IsLocked() const = 0;
  virtual bool Activatable() const = 0;
  virtual bool IsDestroyed() const = 0;
  // Previews: whether the piece may be built at its spot, and the build-mode set-up.
  virtual bool CanBuild() const = 0;
  virtual void SetupAsBuildMode(bool isRemover) = 0;
  // The placed piece the preview overlaps is told it may be built on again.
  virtual void ReleaseOverlap() = 0;
  // The object id of the placed piece a preview rests on (its parent once built); 0 for none.
  virtual uint32_t ParentObjectId() const { return 0; }
};

}  // namespace Varkendel
