#pragma once

#include <cstdint>

namespace Varkendel {

// The layer masks the character movement tests against, settings of the player manager (found as
// the world's single instance of this interface). Without one nothing counts as a roof and the
// ground ray sees the default raycast layers.
class ICharacterMovementMasks {
 public:
  virtual ~ICharacterMovementMasks() = default;
  // Roofs and ceilings of the upward indoor test.
  virtual int32_t IndoorCheckCollisionMask() const = 0;
  // What the downward ray of FindGroundedPosition lands on.
  virtual int32_t CharacterCollisionMask() const = 0;
};

// Marks the character's look, aim and foot IK on its object: ragdoll death needs it beside the
// ragdoll.
class ICharacterIk {
 public:
  virtual ~ICharacterIk() = default;
};

// Marks what drives a character without player input (the monster activity): its mover reports
// movement from its own steps rather than from received key flags.
class IAiMovementSource {
 public:
  virtual ~IAiMovementSource() = default;
};

}  // namespace Varkendel
