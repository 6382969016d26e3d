#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

// The car cameras' own rigs (each a world single while enabled; either may be absent). A game
// camera may attach to them. The fixed camera stands by the road and watches its target; once
// the target is `maxDistance` away it moves to a spot ahead of it. The cinematic camera's
// pivot circles its target slowly, with a narrow field of view.
class VehicleFixedCamera : public Behaviour {
 public:
  static VehicleFixedCamera* Instance();
  Ref<Transform> target;
  bool canTrackNow = false;
  float maxDistance = 50.0f;
  float height = 2.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};

class VehicleCinematicCamera : public Behaviour {
 public:
  static VehicleCinematicCamera* Instance();
  Ref<Transform> target;
  Ref<GameObject> pivot;  // child object the view hangs from
  float targetFieldOfView = 30.0f;
  float orbitSpeed = 10.0f;  // degrees per second

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};

}  // namespace Engine
