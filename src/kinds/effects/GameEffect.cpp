/*
 * Runs a pooled effect from start to return. Taking an instance plays it, which sets a deadline in
 * game time, and Update pushes it back once that time is reached. LateUpdate copies the pose of a
 * followed target and, when that target is gone, winds the effect down through DestroyEffect.
 */
#include "kinds/effects/GameEffect.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Varkendel {

void GameEffect::SetFollowingTarget(Engine::Transform* target) {
  if (!target) return;
  followingTarget_ = target;
  // Stays set when the target disappears, which is how LateUpdate tells a lost target from one
  // that was never given.
  intendToFollowingTarget_ = true;
}

Engine::Transform& GameEffect::CacheTransform() const { return GetTransform(); }

FxCollection& GameEffect::Fx() {
  if (!fxCollection_) fxCollection_ = std::make_unique<FxCollection>(GetGameObject());
  return *fxCollection_;
}

void GameEffect::InitPrefab() {
  if (GetGameObject().IsDestroyed()) {
    Engine::Log::Warning("The Game Effect is null, this should not happens " + GetGameObject().Name());
    return;
  }
  Fx().InitPrefab();
  PoolDescriptor::InitPrefab();
}

void GameEffect::OnGetInstance() {
  Play();
  PoolDescriptor::OnGetInstance();
}

void GameEffect::Play() {
  if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
  // Started at time 10 with a lifeTime of 2, the effect ends at 12; a looping one gets -1, which
  // Update ignores.
  destroyTime = isLoop ? -1 : Engine::Time::CurrentTime() + lifeTime;
  if (const auto& clips = SoundClips(); !clips.empty()) {
    const Engine::AudioClipPtr& clip =
        clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(clips.size())))];
    if (clip) Engine::Audio::Of(GetWorld()).PlayClipAtPoint(clip, CacheTransform().Position(), 1);
  }
  Fx().Play();
}

const std::vector<Engine::AudioClipPtr>& GameEffect::SoundClips() const {
  // The cast is repeated only when the template changes. Without a template, or with one that is
  // not a GameEffect, the instance's own list is used.
  if (ObjectPrefab() != clipsFrom_) {
    clipsFrom_ = ObjectPrefab();
    clipsPrefab_ = dynamic_cast<const GameEffect*>(clipsFrom_);
  }
  return clipsPrefab_ ? clipsPrefab_->randomSoundEffects : randomSoundEffects;
}

void GameEffect::DestroyEffect() {
  Fx().SetLoop(false);
  destroyTime = Engine::Time::CurrentTime() + lifeTime;
}

void GameEffect::PushBack() {
  // Once: a refused push-back (its pool gone) must not be retried, and warned about, every frame.
  destroyTime = -1;
  // The next use starts without this use's target.
  followingTarget_.Reset();
  intendToFollowingTarget_ = false;
  if (ObjectPrefab()) {
    PoolDescriptor::PushBack();
    return;
  }
  OnPushBack();
  if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
}

void GameEffect::Update() {
  if (destroyTime >= 0 && Engine::Time::CurrentTime() >= destroyTime) PushBack();
}

void GameEffect::LateUpdate() {
  if (Engine::Transform* target = followingTarget_.Get()) {
    CacheTransform().SetPositionAndRotation(target->Position(), target->Rotation());
    return;
  }
  if (intendToFollowingTarget_) {
    // Cleared first so that DestroyEffect runs once; repeated every frame, it would keep moving
    // the deadline ahead.
    intendToFollowingTarget_ = false;
    followingTarget_.Reset();
    DestroyEffect();
  }
}

}  // namespace Varkendel
