#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "vehicles/audio/IAudioManager.h"

namespace Engine {
class AudioSource;
}

namespace GameAssets::Scripts::Audio {

// The game's sound, as far as the screens use it: the mixer groups, the interface one-shots on
// the interface source, the world's mute and the music source. The audio subsystem builds it out
// (the playlist's fades, the collision effect).
class AudioManager : public Engine::Behaviour, public IAudioManager {
 public:
  static constexpr float kMutedDb = -80.0f;

  Engine::Ref<Engine::AudioSource> interfaceAudioSource;
  Engine::Ref<Engine::AudioSource> musicAudioSource;
  Engine::AudioClipPtr clickSound = Engine::MakeAudioClip("Click", 0.2f);
  Engine::AudioClipPtr selectSound = Engine::MakeAudioClip("Select", 0.2f);
  Engine::AudioClipPtr openWindowSound = Engine::MakeAudioClip("OpenWindow", 0.4f);
  Engine::AudioClipPtr successSound = Engine::MakeAudioClip("Success", 0.8f);
  Engine::AudioClipPtr failedSound = Engine::MakeAudioClip("Failed", 0.6f);
  Engine::AudioClipPtr addCoinsClip = Engine::MakeAudioClip("AddCoins", 0.5f);
  Engine::AudioClipPtr raceCountdownSound = Engine::MakeAudioClip("RaceCountdown", 0.5f);
  Engine::AudioClipPtr raceStartSound = Engine::MakeAudioClip("RaceStart", 1.0f);
  Engine::AudioClipPtr introTrack = Engine::MakeAudioClip("IntroTrack", 120.0f);
  std::vector<Engine::AudioClipPtr> playlist{Engine::MakeAudioClip("Track1", 180.0f),
                                             Engine::MakeAudioClip("Track2", 180.0f)};

  template <class V>
  void Fields(V& v) {
    v("interfaceAudioSource", interfaceAudioSource);
    v("musicAudioSource", musicAudioSource);
  }

  void PlayClickSound() override { PlayInterface(clickSound); }
  void PlaySelectSound() override { PlayInterface(selectSound); }
  void PlayOpenWindowSound() override { PlayInterface(openWindowSound); }
  void PlaySuccessSound() override { PlayInterface(successSound); }
  void PlayFailedSound() override { PlayInterface(failedSound); }
  void PlayAddCoinsClip() override { PlayInterface(addCoinsClip); }
  void PlayRaceCountdownSound() override { PlayInterface(raceCountdownSound); }
  void PlayRaceStartSound() override { PlayInterface(raceStartSound); }
  void MuteGameWorld(bool mute) override;
  void StopMusic() override;
  void PlayRandomTrack() override;
  void PlayIntroTrack() override;

  // Stores the level (dB) and sets the "Character", "Vehicle", "Interface" and "World" groups.
  void SetSoundVolume(float value);
  // Stores the level (dB) and sets the "Music" group.
  void SetMusicVolume(float value);
  float SoundVolume() const { return soundVolume_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayInterface(const Engine::AudioClipPtr& clip);
  void SetGroup(const std::string& group, float db);

  float soundVolume_ = 0;
  float musicVolume_ = 0;
};

}  // namespace GameAssets::Scripts::Audio
