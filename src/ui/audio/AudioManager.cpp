/*
 * Routes the game's sounds through named mixer groups and runs the music as coroutines on a single
 * source. Awake registers the object under its class and two interfaces and creates the sources
 * that are not assigned; the other methods rely on that setup. A music change first stops the
 * running music tasks, then fades out, swaps the clip and fades in. Random tracks chain themselves
 * through a timed task that draws the next one. Group volumes are set on the mixer, while fades
 * change the music source's own volume, so the two do not overwrite each other.
 */
#include "ui/audio/AudioManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "ui/audio/IAudioListenerPose.h"

namespace GameAssets::Scripts::Audio {

namespace {
const char* const kGroups[] = {"Vehicle", "Character", "World", "Interface", "Music"};
}

void AudioManager::Awake() {
  Engine::World& world = GetWorld();
  // A duplicate leaves here with instance_ still false, which keeps its LateUpdate and OnDestroy
  // from doing anything.
  if (!world.RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  instance_ = true;
  world.RegisterSingle<IAudioManager>(this);
  world.RegisterSingle<Varkendel::IFootstepClips>(this);
  // Only a root object is marked to persist; a child is left to its parent's lifetime.
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
  Engine::AudioMixer& mixer = Engine::Audio::Of(world).Mixer();
  for (const char* group : kGroups) {
    if (!mixer.HasGroup(group)) mixer.AddGroup(group);
    // Each group's volume is exposed under the group's own name, which is the key SetGroup writes
    // to.
    mixer.Expose(group, group);
  }
  // An assigned source is kept as it is, including its output group; only a newly added one is
  // given the group.
  auto ensureSource = [this](Engine::Ref<Engine::AudioSource>& source, const char* group) {
    if (source) return;
    source = GetGameObject().AddComponent<Engine::AudioSource>();
    source->outputGroup = group;
  };
  ensureSource(interfaceAudioSource, "Interface");
  ensureSource(musicAudioSource, "Music");
  if (!effectAudioSource) {
    // The effect source gets a child object of its own because PlayCollisionEffect moves it; on
    // the manager's object, each collision would move the manager too.
    Engine::GameObject* effect = Engine::GameObject::Create(world, "CollisionEffect", GetGameObject().GetScene());
    effect->GetTransform().SetParent(&GetTransform(), false);
    effectAudioSource = effect->AddComponent<Engine::AudioSource>();
    effectAudioSource->outputGroup = "World";
    effectAudioSource->spatialBlend = 1;
  }
  if (!effectTransform) effectTransform = &effectAudioSource->GetTransform();
  if (!audioListener)
    if (auto* listener = GetGameObject().GetComponentInChildren<Engine::AudioListener>(true))
      audioListener = &listener->GetTransform();
}

void AudioManager::OnDestroy() {
  // A duplicate never registered, so it must not touch the live manager's registrations.
  if (!instance_) return;
  GetWorld().UnregisterSingle(this);
  GetWorld().UnregisterSingle<IAudioManager>(this);
  GetWorld().UnregisterSingle<Varkendel::IFootstepClips>(this);
}

const std::vector<Engine::AudioClipPtr>& AudioManager::StepClips(Varkendel::StepSurface surface) const {
  switch (surface) {
    case Varkendel::StepSurface::Stone: return stoneStepsClips;
    case Varkendel::StepSurface::Wood: return woodStepsClips;
    case Varkendel::StepSurface::Metal: return metalStepsClips;
    case Varkendel::StepSurface::Water: return waterStepsClips;
    default: return defaultStepsClips;
  }
}

void AudioManager::PlayInterfaceSound(const Engine::AudioClipPtr& clip) {
  if (Engine::AudioSource* source = interfaceAudioSource.Get(); source && clip) source->PlayOneShot(clip);
}

void AudioManager::PlayCollisionEffect(const Engine::Vector3& position) {
  Engine::AudioSource* source = effectAudioSource.Get();
  if (!source) return;
  if (Engine::Transform* t = effectTransform.Get()) t->SetPosition(position);
  if (metalCollisionAudioClip) source->PlayOneShot(metalCollisionAudioClip);
}

void AudioManager::SetGroup(const std::string& group, float db) {
  Engine::Audio::Of(GetWorld()).Mixer().SetFloat(group, db);
}

void AudioManager::MuteGameWorld(bool mute) {
  // Muting leaves _soundVolume alone, so unmuting can restore it: after SetSoundVolume(-10),
  // muting writes -80 and unmuting writes -10 again.
  const float db = mute ? kMutedDb : _soundVolume;
  for (const char* group : {"Vehicle", "Character", "World"}) SetGroup(group, db);
}

void AudioManager::SetSoundVolume(float volume) {
  _soundVolume = volume;
  for (const char* group : {"Character", "Vehicle", "Interface", "World"}) SetGroup(group, volume);
}

void AudioManager::SetMusicVolume(float volume) {
  _musicVolume = volume;
  SetGroup("Music", volume);
}

void AudioManager::MuteMusic(bool mute) {
  if (Engine::AudioSource* music = musicAudioSource.Get()) music->mute = mute;
}

// Stops the tasks and clears their handles but leaves the source's clip and volume as they are, so
// the next fade starts from wherever the last one stopped.
void AudioManager::StopAllMusicTasks() {
  for (Engine::RoutineHandle* task : {&stopTask_, &assignTask_, &chainTask_, &nextClipTask_}) {
    if (*task) StopCoroutine(*task);
    *task = {};
  }
}

void AudioManager::StopMusic() {
  StopAllMusicTasks();
  stopTask_ = StartCoroutine(StopRoutine());
}

void AudioManager::PlayIntroTrack() {
  const Engine::AudioSource* music = musicAudioSource.Get();
  // The intro is not restarted when it is already the source's clip.
  if (!music || music->clip == introTrack) return;
  StopAllMusicTasks();
  assignTask_ = StartCoroutine(AssignRoutine(introTrack));
}

void AudioManager::PlayRandomTrack() {
  StopAllMusicTasks();
  // Checked after the stop: with an empty list the pending tasks end, but a clip already playing
  // goes on. The draw does not exclude the current track, so a track can repeat.
  if (!musicAudioSource || musicTracks.empty()) return;
  currentTrackIndex_ = static_cast<size_t>(GetWorld().Rng().Range(0, static_cast<int32_t>(musicTracks.size())));
  chainTask_ = StartCoroutine(AssignAndChainRoutine(musicTracks[currentTrackIndex_]));
}

// From full volume this takes about 100 steps of 0.1 s, roughly 10 s. It ends once the volume is
// below one step, so a small remainder can stay. The source is checked again after each wait, as
// it may have gone.
Engine::Routine AudioManager::FadeOut() {
  // Bounded: each step lowers the volume by a fixed amount.
  while (musicAudioSource && musicAudioSource->volume >= kFadeStep) {
    musicAudioSource->volume = std::max(0.0f, musicAudioSource->volume - kFadeStep);
    co_await Engine::WaitForSecondsRealtime(kFadeStepSeconds);
  }
}

Engine::Routine AudioManager::FadeIn() {
  while (musicAudioSource && musicAudioSource->volume < 1) {
    // Capped at 1, so rounding in the steps cannot push the volume past full.
    musicAudioSource->volume = std::min(1.0f, musicAudioSource->volume + kFadeStep);
    co_await Engine::WaitForSecondsRealtime(kFadeStepSeconds);
  }
}

Engine::Routine AudioManager::StopRoutine() {
  Engine::Routine fade = FadeOut();
  co_await std::move(fade);
  if (Engine::AudioSource* music = musicAudioSource.Get(); music && music->clip) {
    music->Stop();
    // Clearing the clip lets a later PlayIntroTrack start the intro again, since it compares
    // against this field. The volume stays low until the next track fades in.
    music->clip = nullptr;
  }
}

// Swaps the clip while the source is nearly silent, then loops it. From silence the fade-out ends
// at once and the track starts without delay.
Engine::Routine AudioManager::AssignRoutine(Engine::AudioClipPtr track) {
  Engine::Routine fadeOut = FadeOut();
  co_await std::move(fadeOut);
  if (Engine::AudioSource* music = musicAudioSource.Get()) {
    music->clip = track;
    music->loop = true;
    music->Play();
  }
  Engine::Routine fadeIn = FadeIn();
  co_await std::move(fadeIn);
}

Engine::Routine AudioManager::AssignAndChainRoutine(Engine::AudioClipPtr track) {
  Engine::Routine fadeOut = FadeOut();
  co_await std::move(fadeOut);
  Engine::AudioSource* music = musicAudioSource.Get();
  if (!music) co_return;
  music->clip = track;
  music->loop = false;
  music->Play();
  // Started before the fade-in so the wait counts from Play: a 180 s track is followed after 180
  // s, not after the fade as well. A null track gives a wait of 0.
  nextClipTask_ = StartCoroutine(NextClipRoutine(track ? track->length : 0.0f));
  Engine::Routine fadeIn = FadeIn();
  co_await std::move(fadeIn);
}

Engine::Routine AudioManager::NextClipRoutine(float seconds) {
  co_await Engine::WaitForSecondsRealtime(seconds);
  // This routine ends here; the next track's start must not stop it from inside.
  nextClipTask_ = {};
  PlayRandomTrack();
}

void AudioManager::LateUpdate() {
  if (instance_) FollowCamera();
}

// A registered gameplay camera wins over the preview camera, even if it returns no transform; the
// listener then goes to the origin, as it does with no camera at all.
void AudioManager::FollowCamera() {
  Engine::Transform* listener = audioListener.Get();
  if (!listener) return;
  Engine::World& world = GetWorld();
  Engine::Transform* camera = nullptr;
  if (auto* gameplay = world.Single<IGameplayCameraPose>()) {
    camera = gameplay->GameplayCameraTransform();
  } else if (auto* preview = world.Single<IPreviewCameraPose>()) {
    camera = preview->PreviewCameraTransform();
  }
  if (camera) {
    listener->SetPositionAndRotation(camera->Position(), camera->Rotation());
  } else {
    listener->SetPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
  }
}

}  // namespace GameAssets::Scripts::Audio
