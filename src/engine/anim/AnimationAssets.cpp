/*
 * Turns authored clips and state machines into the shared immutable objects animators run. Both
 * are built on first request and cached, so animators using one asset share one object.
 */
#include "engine/anim/AnimationAssets.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Engine {
namespace {
const Logger kLog{"Animator"};
}  // namespace

const AnimationClipPtr& AnimationClipAsset::Clip() const {
  if (!clip_) clip_ = std::make_shared<const AnimationClip>(AnimationClip{Name(), length, loop, rootVelocity, tracks});
  return clip_;
}

const std::shared_ptr<const AnimatorController>& AnimatorControllerAsset::Controller() const {
  if (built_) return controller_;
  // Set before building, so a failed build is neither retried nor logged again.
  built_ = true;
  auto controller = std::make_shared<AnimatorController>(Name());
  try {
    // Adding by name lets a duplicate throw; the assignment then copies the remaining authored
    // fields.
    for (const AnimatorParameter& p : parameters) controller->AddParameter(p.name, p.type) = p;
    for (const AnimatorLayer& l : layers) {
      AnimatorLayer& layer = controller->AddLayer(l.name, l.defaultWeight);
      layer.defaultState = l.defaultState;
      for (const AnimatorState& s : l.states) layer.AddState(s.name, s.motion, s.speed) = s;
      layer.transitions = l.transitions;
    }
  } catch (const std::invalid_argument& e) {
    kLog.Error("State machine '" + Name() + "' cannot be built: " + e.what());
    return controller_;
  }
  for (const AnimationClipAsset* clip : clips)
    if (clip) controller->AddClip(clip->Clip());
  // Stored only once complete, so a failure above leaves the result null.
  controller_ = std::move(controller);
  return controller_;
}

}  // namespace Engine
