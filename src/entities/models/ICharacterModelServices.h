#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace Varkendel {

// The shared character sounds the game's audio manager holds. Found as the world's single
// instance of this interface; without one the models play nothing.
class ICharacterSoundClips {
 public:
  virtual ~ICharacterSoundClips() = default;
  virtual Engine::AudioClipPtr PickUpAudioClip() const = 0;
  virtual Engine::AudioClipPtr EquipUpAudioClip() const = 0;
  virtual Engine::AudioClipPtr BuildBlockAudioClip() const = 0;
  virtual Engine::AudioClipPtr DestroyBlockAudioClip() const = 0;
  virtual Engine::AudioClipPtr RotateBlockAudioClip() const = 0;
  virtual Engine::AudioClipPtr FailedSound() const = 0;
};

// Whether the photo-mode screen is shown. Found as the world's single instance of this
// interface; without one the models animate in the normal mode.
class IPhotoModeView {
 public:
  virtual ~IPhotoModeView() = default;
  virtual bool IsPhotoModeVisible() const = 0;
};

// The avatar's ragdoll, a component on the model's object: when a model has one it plays death.
class ICharacterRagdoll {
 public:
  virtual ~ICharacterRagdoll() = default;
  // 0 alive, 1 dead.
  virtual void SetRagdollState(int32_t state) = 0;
};

}  // namespace Varkendel
