#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

// Aims a bone chain (an arm) so that `aimTransform` points at `target`. With `autoUpdate` off the
// owner updates it by hand (UpdateSolver). Headless it keeps the target and counts the updates;
// bending the chain is the windowed build's.
class AimIk : public Behaviour {
 public:
  Vector3 target;
  Ref<Transform> aimTransform;  // what points at the target
  Ref<Transform> firstBone;     // the chain's first bone (the shoulder)
  bool autoUpdate = true;

  void UpdateSolver() { ++updates_; }
  int UpdateCount() const { return updates_; }
  // The first bone's position, or the object's own without one.
  Vector3 FirstBonePosition() const {
    const Transform* bone = firstBone.Get();
    return bone ? bone->Position() : GetTransform().Position();
  }

 protected:
  void LateUpdate() override {
    if (autoUpdate) UpdateSolver();
  }

 private:
  int updates_ = 0;
};

// The named aim poses of a body: each is picked when the aim direction (in the body's frame) lies
// within `angle` degrees of its `direction`; the first that fits wins, the last is the fallback.
class AimPoser : public Behaviour {
 public:
  struct Pose {
    std::string name;
    Vector3 direction = Vector3::forward;
    float angle = 180;

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("direction", direction);
      v("angle", angle);
    }
  };
  std::vector<Pose> poses;

  template <class V>
  void Fields(V& v) {
    v("poses", poses);
  }

  // Null without poses.
  const Pose* GetPose(const Vector3& localDirection) const;
  void SetPoseActive(const Pose* pose) { active_ = pose ? pose->name : std::string(); }
  const std::string& ActivePose() const { return active_; }

 private:
  std::string active_;
};

}  // namespace Engine
