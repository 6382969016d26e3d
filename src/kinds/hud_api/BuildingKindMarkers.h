#pragma once

namespace Varkendel {

// Marks the building kinds whose windows and panels the gameplay UI tells apart. The pieces
// answer them, so the interface needs none of the building library above it.

// A campfire (also a storage): its storage opens the campfire window.
class ICampFireBuilding {
 public:
  virtual ~ICampFireBuilding() = default;
};

// A storage piece.
class IStorageBuilding {
 public:
  virtual ~IStorageBuilding() = default;
};

// The door and workbench pieces, whose selection opens their own panels.
class IDoorBuilding {
 public:
  virtual ~IDoorBuilding() = default;
};
class IWorkbenchBuilding {
 public:
  virtual ~IWorkbenchBuilding() = default;
};

}  // namespace Varkendel
