/*
 * Poses a model's bones from the clip behind the animator's first layer. Each LateUpdate turns the
 * state's normalized time into seconds, samples every track and writes the bones' local
 * transforms. The pose a bone had when first looked up is kept as its rest pose, which offsets
 * build on and which returns when no track drives the bone.
 */
#include "engine/anim/ClipPoser.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Engine {

namespace {

// The keys around `seconds` among the first `keys` times and how far between them it lies.
struct Between {
  size_t from = 0, to = 0;
  float t = 0;
};
// Times must ascend. With keys at 0, 0.5 and 1, 0.75 seconds gives keys 1 and 2 with t 0.5. Before
// the first key or after the last, both indexes name that end key, so the pose holds there.
Between Find(const std::vector<float>& times, size_t keys, float seconds) {
  if (keys <= 1 || seconds <= times.front()) return {};
  for (size_t i = 1; i < keys; ++i) {
    if (seconds > times[i]) continue;
    const float span = times[i] - times[i - 1];
    return {i - 1, i, span > 0 ? (seconds - times[i - 1]) / span : 1.0f};
  }
  return {keys - 1, keys - 1, 0};
}

}  // namespace

Quaternion ClipPoser::Sample(const BoneTrack& track, float seconds) {
  const size_t keys = std::min(track.times.size(), track.angles.size());
  if (keys == 0) return Quaternion::identity;
  const Between b = Find(track.times, keys, seconds);
  // Angles become quaternions before blending, so the bone turns along the arc between the two
  // keys instead of mixing Euler components.
  return Quaternion::Slerp(Quaternion::Euler(track.angles[b.from]), Quaternion::Euler(track.angles[b.to]), b.t);
}

Vector3 ClipPoser::SampleOffset(const BoneTrack& track, float seconds) {
  const size_t keys = std::min(track.times.size(), track.offsets.size());
  if (keys == 0) return Vector3::zero;
  const Between b = Find(track.times, keys, seconds);
  return Vector3::Lerp(track.offsets[b.from], track.offsets[b.to], b.t);
}

// The rest pose is read on the first lookup, before LateUpdate writes to the bone. A path that
// finds nothing is cached as well, so it is searched for only once.
Transform* ClipPoser::Bone(const std::string& path) {
  auto it = bones_.find(path);
  if (it == bones_.end()) {
    Rest rest;
    rest.bone = GetTransform().Find(path);
    if (const Transform* bone = rest.bone.Get()) {
      rest.rotation = bone->LocalRotation();
      rest.position = bone->LocalPosition();
    }
    it = bones_.emplace(path, rest).first;
  }
  return it->second.bone.Get();
}

void ClipPoser::LateUpdate() {
  const auto* animator = GetGameObject().GetComponent<Animator>();
  AnimationClipPtr clip = animator && animator->LayerCount() > 0 ? animator->CurrentClip(0) : nullptr;
  for (auto& [path, rest] : bones_) rest.touched = false;
  if (clip && !clip->tracks.empty()) {
    const float normalized = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    const float length = std::max(clip->length, 1e-4f);
    // At normalized time 2.25 a looping clip of 2 seconds samples at 0.5 seconds, while one that
    // does not loop holds its end at 2.
    const float seconds =
        clip->loop ? (normalized - std::floor(normalized)) * length : std::clamp(normalized, 0.0f, 1.0f) * length;
    for (const BoneTrack& track : clip->tracks) {
      Transform* bone = Bone(track.bone);
      if (!bone) continue;
      Rest& rest = bones_[track.bone];
      bone->SetLocalRotation(Sample(track, seconds));
      // The offset is added to the stored rest position, not the current one, so it does not build
      // up from frame to frame.
      bone->SetLocalPosition(rest.position + SampleOffset(track, seconds));
      rest.touched = true;
    }
  }
  // Bones posed by an earlier clip but not by this one go back to rest; without a clip, that is
  // all of them.
  for (auto& [path, rest] : bones_)
    if (Transform* bone = rest.bone.Get(); bone && !rest.touched) {
      bone->SetLocalRotation(rest.rotation);
      bone->SetLocalPosition(rest.position);
    }
  posed_ = std::move(clip);
}

}  // namespace Engine
