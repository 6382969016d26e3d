#pragma once

#include "engine/core/World.h"

namespace GameAssets::Scripts::Audio {

// What the screens ask of the game's sound: interface one-shots, the world's mute and the music.
// The audio manager implements it; it is found as the world's single instance of this interface.
class IAudioManager {
 public:
  virtual ~IAudioManager() = default;

  static IAudioManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IAudioManager>() : nullptr;
  }

  virtual void PlayClickSound() = 0;
  virtual void PlaySelectSound() = 0;
  virtual void PlayOpenWindowSound() = 0;
  virtual void PlaySuccessSound() = 0;
  virtual void PlayFailedSound() = 0;
  virtual void PlayAddCoinsClip() = 0;
  virtual void PlayRaceCountdownSound() = 0;
  virtual void PlayRaceStartSound() = 0;
  virtual void PlayPaintSound() = 0;
  virtual void PlayRepairSound() = 0;
  virtual void PlayRefuelSound() = 0;
  virtual void PlayEmergencySound() = 0;
  virtual void PlayEngineStartSound() = 0;
  virtual void PlayCameraShotSound() = 0;
  // True: the "Vehicle", "Character" and "World" groups to -80 dB; false: back to the sound volume.
  virtual void MuteGameWorld(bool mute) = 0;
  // Mixer volumes in decibels: the sound groups (character, car, interface, world) and the music.
  virtual void SetSoundVolume(float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  // Mutes or unmutes the music source only; the other sounds keep playing.
  virtual void MuteMusic(bool mute) = 0;
  virtual void StopMusic() = 0;
  virtual void PlayRandomTrack() = 0;
  virtual void PlayIntroTrack() = 0;
};

}  // namespace GameAssets::Scripts::Audio
