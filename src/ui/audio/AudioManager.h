#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"
#include "entities/presentation/IFootstepClips.h"
#include "ui/audio/IAudioManager.h"

namespace Engine {
class AudioSource;
}

namespace GameAssets::Scripts::Audio {

// The game's one sound service: the mixer groups' volumes in dB and the world's mute, the menu
// and gameplay music with fades and a random playlist, the interface one-shots, the collision
// sound at a world position, and the audio listener kept on the active camera. It also holds the
// clip sets other parts play (footsteps, pick-up, equip, build). Kept across scene loads; a later
// duplicate removes its own object.
class AudioManager : public Engine::Behaviour, public IAudioManager, public Varkendel::IFootstepClips {
 public:
  static constexpr float kMutedDb = -80.0f;
  static constexpr float kFadeStep = 0.01f;
  static constexpr float kFadeStepSeconds = 0.1f;

  static AudioManager* Instance(Engine::World& world) { return world.Single<AudioManager>(); }

  Engine::Ref<Engine::Transform> audioListener;
  Engine::Ref<Engine::AudioSource> interfaceAudioSource;
  Engine::Ref<Engine::AudioSource> musicAudioSource;
  Engine::Ref<Engine::AudioSource> effectAudioSource;
  Engine::Ref<Engine::Transform> effectTransform;

  Engine::AudioClipPtr introTrack = Engine::MakeAudioClip("IntroTrack", 120.0f);
  std::vector<Engine::AudioClipPtr> musicTracks{Engine::MakeAudioClip("Track1", 180.0f),
                                                Engine::MakeAudioClip("Track2", 180.0f)};

  Engine::AudioClipPtr openWindowSound = Engine::MakeAudioClip("OpenWindow", 0.4f);
  Engine::AudioClipPtr paintSound = Engine::MakeAudioClip("Paint", 0.6f);
  Engine::AudioClipPtr refuelSound = Engine::MakeAudioClip("Refuel", 1.5f);
  Engine::AudioClipPtr repairSound = Engine::MakeAudioClip("Repair", 1.5f);
  Engine::AudioClipPtr selectSound = Engine::MakeAudioClip("Select", 0.2f);
  Engine::AudioClipPtr successSound = Engine::MakeAudioClip("Success", 0.8f);
  Engine::AudioClipPtr failedSound = Engine::MakeAudioClip("Failed", 0.6f);
  Engine::AudioClipPtr clickSound = Engine::MakeAudioClip("Click", 0.2f);
  Engine::AudioClipPtr addCoins = Engine::MakeAudioClip("AddCoins", 0.5f);
  Engine::AudioClipPtr cameraShot = Engine::MakeAudioClip("CameraShot", 0.3f);
  Engine::AudioClipPtr raceCountdownSound = Engine::MakeAudioClip("RaceCountdown", 0.5f);
  Engine::AudioClipPtr raceStartSound = Engine::MakeAudioClip("RaceStart", 1.0f);
  Engine::AudioClipPtr engineStartSound = Engine::MakeAudioClip("EngineStart", 1.2f);
  Engine::AudioClipPtr emergencyCarSound = Engine::MakeAudioClip("Emergency", 2.0f);

  // The footstep surface set: two steps per surface, by the ground records' surface ids.
  std::vector<Engine::AudioClipPtr> defaultStepsClips{Engine::MakeAudioClip("StepDefault1", 0.25f),
                                                      Engine::MakeAudioClip("StepDefault2", 0.25f)};
  std::vector<Engine::AudioClipPtr> woodStepsClips{Engine::MakeAudioClip("StepWood1", 0.25f),
                                                   Engine::MakeAudioClip("StepWood2", 0.25f)};
  std::vector<Engine::AudioClipPtr> stoneStepsClips{Engine::MakeAudioClip("StepStone1", 0.25f),
                                                    Engine::MakeAudioClip("StepStone2", 0.25f)};
  std::vector<Engine::AudioClipPtr> metalStepsClips{Engine::MakeAudioClip("StepMetal1", 0.25f),
                                                    Engine::MakeAudioClip("StepMetal2", 0.25f)};
  std::vector<Engine::AudioClipPtr> waterStepsClips{Engine::MakeAudioClip("StepWater1", 0.3f),
                                                    Engine::MakeAudioClip("StepWater2", 0.3f)};
  Engine::AudioClipPtr pickUpAudioClip = Engine::MakeAudioClip("PickUp", 0.3f);
  Engine::AudioClipPtr equipUpAudioClip = Engine::MakeAudioClip("EquipUp", 0.3f);
  Engine::AudioClipPtr buildBlockAudioClip = Engine::MakeAudioClip("BuildBlock", 0.3f);
  Engine::AudioClipPtr metalCollisionAudioClip = Engine::MakeAudioClip("MetalCollision", 0.5f);

  template <class V>
  void Fields(V& v) {
    v("audioListener", audioListener);
    v("interfaceAudioSource", interfaceAudioSource);
    v("musicAudioSource", musicAudioSource);
    v("effectAudioSource", effectAudioSource);
    v("effectTransform", effectTransform);
  }

  void PlayOpenWindowSound() override { PlayInterfaceSound(openWindowSound); }
  void PlayPaintSound() override { PlayInterfaceSound(paintSound); }
  void PlayRefuelSound() override { PlayInterfaceSound(refuelSound); }
  void PlayRepairSound() override { PlayInterfaceSound(repairSound); }
  void PlaySelectSound() override { PlayInterfaceSound(selectSound); }
  void PlaySuccessSound() override { PlayInterfaceSound(successSound); }
  void PlayFailedSound() override { PlayInterfaceSound(failedSound); }
  void PlayClickSound() override { PlayInterfaceSound(clickSound); }
  void PlayAddCoinsClip() override { PlayInterfaceSound(addCoins); }
  void PlayCameraShotSound() override { PlayInterfaceSound(cameraShot); }
  void PlayRaceCountdownSound() override { PlayInterfaceSound(raceCountdownSound); }
  void PlayRaceStartSound() override { PlayInterfaceSound(raceStartSound); }
  void PlayEngineStartSound() override { PlayInterfaceSound(engineStartSound); }
  void PlayEmergencySound() override { PlayInterfaceSound(emergencyCarSound); }
  // Plays any clip once on the interface source; one-shots may overlap.
  void PlayInterfaceSound(const Engine::AudioClipPtr& clip);
  // Moves the effect source to `position` and plays the metal-collision clip once.
  void PlayCollisionEffect(const Engine::Vector3& position);

  // True: the "Vehicle", "Character" and "World" groups to -80 dB; false: back to the last sound
  // volume set. "Interface" and "Music" stay.
  void MuteGameWorld(bool mute) override;
  // Stores the level (dB) and sets the "Character", "Vehicle", "Interface" and "World" groups.
  void SetSoundVolume(float volume) override;
  // Stores the level (dB) and sets the "Music" group.
  void SetMusicVolume(float volume) override;
  void MuteMusic(bool mute) override;
  float SoundVolume() const { return _soundVolume; }
  float MusicVolume() const { return _musicVolume; }

  // Music. Every operation stops the other music routines first; fades step the music source's
  // own volume by 0.01 every 0.1 s of real time.
  void StopMusic() override;
  void PlayIntroTrack() override;
  // ---- IFootstepClips ----
  const std::vector<Engine::AudioClipPtr>& StepClips(Varkendel::StepSurface surface) const override;
  void PlayRandomTrack() override;
  void StopAllMusicTasks();
  size_t CurrentTrackIndex() const { return currentTrackIndex_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  Engine::Routine FadeOut();
  Engine::Routine FadeIn();
  Engine::Routine StopRoutine();
  Engine::Routine AssignRoutine(Engine::AudioClipPtr track);
  Engine::Routine AssignAndChainRoutine(Engine::AudioClipPtr track);
  Engine::Routine NextClipRoutine(float seconds);
  void SetGroup(const std::string& group, float db);
  void FollowCamera();

  float _musicVolume = 0;
  float _soundVolume = 0;
  size_t currentTrackIndex_ = 0;
  Engine::RoutineHandle stopTask_;
  Engine::RoutineHandle assignTask_;
  Engine::RoutineHandle chainTask_;
  Engine::RoutineHandle nextClipTask_;
  bool instance_ = false;
};

}  // namespace GameAssets::Scripts::Audio
