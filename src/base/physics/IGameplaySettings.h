#pragma once

#include <cstdint>

namespace Varkendel {

// What the gameplay helpers read of the game instance, which lives in the data layer above them.
// The game instance implements it and registers itself as the world's single instance of it;
// without one the helpers take a 3D map and every layer.
class IGameplaySettings {
 public:
  virtual ~IGameplaySettings() = default;
  // The 2D dimension type (else 3D).
  virtual bool IsDimension2D() const = 0;
  // The layers the cursor and aim rays test.
  virtual int32_t GetTargetLayerMask() const = 0;
  // The layer character models and what they carry are put on.
  virtual int32_t CharacterLayer() const = 0;
  // The layer item drops lie on (-1 for none), and whether a layer is one the game's rays pass.
  virtual int32_t ItemDropLayer() const { return -1; }
  virtual bool IsIgnoreRaycastLayer(int32_t /*layer*/) const { return false; }
};

}  // namespace Varkendel
