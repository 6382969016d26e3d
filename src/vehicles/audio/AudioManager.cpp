/*
 * Controls sound through named mixer groups and two audio sources. Awake registers the manager as
 * the world's IAudioManager and prepares the groups and sources; OnDestroy withdraws the
 * registration. Volume and mute calls write decibel levels to groups, while playback calls act on
 * a source and do nothing if it is gone.
 */
#include "vehicles/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace GameAssets::Scripts::Audio {

namespace {
const char* const kGroups[] = {"Vehicle", "Character", "World", "Interface", "Music"};
}

void AudioManager::Awake() {
  GetWorld().RegisterSingle<IAudioManager>(this);
  Engine::AudioMixer& mixer = Engine::Audio::Of(GetWorld()).Mixer();
  for (const char* group : kGroups) {
    if (!mixer.HasGroup(group)) mixer.AddGroup(group);
    // The exposed parameter has the group's own name, because SetGroup passes that name to
    // SetFloat.
    mixer.Expose(group, group);
  }
  // A source that is already assigned keeps its own settings; only a missing one is created and
  // routed here.
  if (!interfaceAudioSource) {
    interfaceAudioSource = GetGameObject().AddComponent<Engine::AudioSource>();
    interfaceAudioSource->outputGroup = "Interface";
  }
  if (!musicAudioSource) {
    musicAudioSource = GetGameObject().AddComponent<Engine::AudioSource>();
    musicAudioSource->outputGroup = "Music";
    musicAudioSource->loop = false;
  }
}

void AudioManager::OnDestroy() { GetWorld().UnregisterSingle<IAudioManager>(this); }

void AudioManager::PlayInterface(const Engine::AudioClipPtr& clip) {
  if (Engine::AudioSource* source = interfaceAudioSource.Get()) source->PlayOneShot(clip);
}

void AudioManager::SetGroup(const std::string& group, float db) {
  Engine::Audio::Of(GetWorld()).Mixer().SetFloat(group, db);
}

void AudioManager::MuteGameWorld(bool mute) {
  // Unmuting returns to the stored sound level, not to 0 dB. The Interface and Music groups are
  // left alone, so menus stay audible.
  const float db = mute ? kMutedDb : soundVolume_;
  SetGroup("Vehicle", db);
  SetGroup("Character", db);
  SetGroup("World", db);
}

void AudioManager::SetSoundVolume(float value) {
  soundVolume_ = value;
  for (const char* group : {"Character", "Vehicle", "Interface", "World"}) SetGroup(group, value);
}

void AudioManager::SetMusicVolume(float value) {
  musicVolume_ = value;
  SetGroup("Music", value);
}

void AudioManager::StopMusic() {
  if (Engine::AudioSource* music = musicAudioSource.Get()) music->Stop();
}

void AudioManager::PlayRandomTrack() {
  Engine::AudioSource* music = musicAudioSource.Get();
  // An empty playlist has no valid index to draw, so the current music simply plays on.
  if (!music || playlist.empty()) return;
  music->Stop();
  music->clip = playlist[static_cast<size_t>(GetWorld().Rng().Range(0, static_cast<int32_t>(playlist.size())))];
  music->Play();
}

void AudioManager::PlayIntroTrack() {
  Engine::AudioSource* music = musicAudioSource.Get();
  // Repeated calls let a playing intro continue; a stopped intro or a different clip is replaced
  // by a fresh start.
  if (!music || (music->clip == introTrack && music->IsPlaying())) return;
  music->Stop();
  music->clip = introTrack;
  music->Play();
}

}  // namespace GameAssets::Scripts::Audio
