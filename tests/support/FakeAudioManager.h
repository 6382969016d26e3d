/*
 * Plays nothing and turns audio requests into state a test can read. Each sound or track request
 * adds a fixed word to one list, in call order, while the volume setters and the music mute only
 * overwrite a field, so just their last value can be seen. Muting the world does both. The
 * component offers itself to its world as the audio manager from Awake until OnDestroy, so code
 * under test reaches it through the interface.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "ui/audio/IAudioManager.h"

// Stands in for the game's audio manager: records every call by name ("Click", "Mute",
// "Unmute", "StopMusic", ...), so a test reads which sounds a screen asked for.
class FakeAudioManager : public Engine::Behaviour, public GameAssets::Scripts::Audio::IAudioManager {
 public:
  std::vector<std::string> calls;
  bool worldMuted = false;
  bool musicMuted = false;
  float soundVolume = 0;
  float musicVolume = 0;

  void PlayClickSound() override { calls.push_back("Click"); }
  void PlaySelectSound() override { calls.push_back("Select"); }
  void PlayOpenWindowSound() override { calls.push_back("OpenWindow"); }
  void PlayRaceCountdownSound() override { calls.push_back("RaceCountdown"); }
  void PlayRaceStartSound() override { calls.push_back("RaceStart"); }
  void PlayPaintSound() override { calls.push_back("Paint"); }
  void PlayRepairSound() override { calls.push_back("Repair"); }
  void PlayRefuelSound() override { calls.push_back("Refuel"); }
  void PlayEmergencySound() override { calls.push_back("Emergency"); }
  void PlayEngineStartSound() override { calls.push_back("EngineStart"); }
  void PlayCameraShotSound() override { calls.push_back("CameraShot"); }
  void PlaySuccessSound() override { calls.push_back("Success"); }
  void PlayFailedSound() override { calls.push_back("Failed"); }
  void PlayAddCoinsClip() override { calls.push_back("AddCoins"); }
  // Leaves the current state in worldMuted and the sequence of switches in calls.
  void MuteGameWorld(bool mute) override {
    worldMuted = mute;
    calls.push_back(mute ? "Mute" : "Unmute");
  }
  void SetSoundVolume(float volume) override { soundVolume = volume; }
  void SetMusicVolume(float volume) override { musicVolume = volume; }
  // Adds nothing to calls, so a test has to read musicMuted.
  void MuteMusic(bool mute) override { musicMuted = mute; }
  void StopMusic() override { calls.push_back("StopMusic"); }
  void PlayRandomTrack() override { calls.push_back("RandomTrack"); }
  void PlayIntroTrack() override { calls.push_back("IntroTrack"); }

  // Compares whole words: with calls of Click, Mute, Unmute, Click, asking for "Click" gives 2 and
  // "Mute" gives 1.
  size_t Count(const std::string& call) const {
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
  }

 protected:
  void Awake() override { GetWorld().RegisterSingle<IAudioManager>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<IAudioManager>(this); }
};
