#pragma once

#include <any>
#include <optional>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

// Values handed to an aim controller with each update (a skill item passes its skill level as
// an int16_t).
using AimControlData = std::vector<std::any>;

// Something the player aims before using it (skills, building and skill items).
class ICustomAimController {
 public:
  virtual ~ICustomAimController() = default;
  virtual bool HasCustomAimControls() const = 0;
  // Called every frame while aiming: the aimed world position, or none.
  virtual std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2 aimAxes, const AimControlData& data) = 0;
  virtual void FinishAimControls(bool isCancel) = 0;
};
