/*
 * Plays one named clip at a time by adding up frame time, and drops it once a clip that does not
 * loop reaches its length.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

void ClipPlayer::AddClip(const AnimationClipPtr& clip, const std::string& name) {
  if (clip) clips_[name] = clip;
}

bool ClipPlayer::Play(std::string_view name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) return false;
  // The player holds its own pointer, so replacing the clip under this name later does not change
  // what is playing now.
  playing_ = it->second;
  time_ = 0;
  return true;
}

void ClipPlayer::Stop() {
  playing_ = nullptr;
  time_ = 0;
}

void ClipPlayer::Update() {
  if (!playing_) return;
  time_ += GetWorld().GetTime().deltaTime;
  if (!playing_->loop && time_ >= playing_->length) Stop();
}

}  // namespace Engine
