#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"

namespace Engine {

// A player of single clips kept by name, without states or blending: a newly played clip replaces
// the one before and runs from its start for its length (looping clips run until stopped).
class ClipPlayer : public Behaviour {
 public:
  // Keeps `clip` under `name` (a clip already under that name is replaced).
  void AddClip(const AnimationClipPtr& clip, const std::string& name);
  int ClipCount() const { return static_cast<int>(clips_.size()); }
  // Starts the clip kept under `name`; false when there is none.
  bool Play(std::string_view name);
  void Stop();
  bool IsPlaying() const { return playing_ != nullptr; }
  // The clip playing, or null.
  const AnimationClipPtr& Playing() const { return playing_; }

 protected:
  void Update() override;

 private:
  std::map<std::string, AnimationClipPtr, std::less<>> clips_;
  AnimationClipPtr playing_;
  float time_ = 0;
};

}  // namespace Engine
