/*
 * Tracks voices by clock arithmetic: each stores a clip position and the real time it was taken
 * at, and its current place and end are computed from these on demand. AudioSource keeps voice ids
 * and calls in to start, pause or stop them, and those changes go to the backend as events. Ended
 * voices stay listed until they are stopped or AfterFrame reaps them, so lookups test Ended as
 * well as presence.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Mathf.h"

namespace Engine {

Audio::Audio(World& world) : world_(world), backend_(std::make_unique<HeadlessAudioBackend>()) {
  // backend_ is read when the event fires, so a backend set later receives mixer changes too.
  mixer_.volumeChanged.Add([this](const std::string& parameter, float db) {
    AudioEvent e;
    e.kind = AudioEvent::Kind::MixerVolume;
    e.clip = parameter;
    e.volume = db;
    e.time = Now();
    backend_->Submit(e);
  });
}

Audio::~Audio() = default;

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Null is ignored, so backend_ always holds an object to submit to.
  if (backend) backend_ = std::move(backend);
}

double Audio::Now() const { return world_.GetTime().unscaledTime; }

double Audio::Position(const Voice& v) const {
  if (!Running(v)) return v.basePosition;
  // A voice started at 10 s with pitch 2 is 6 s into its clip at 13 s.
  return v.basePosition + (Now() - v.baseTime) * v.pitch;
}

// Must run before a pitch or pause flag changes, or the time already elapsed would be counted
// under the new state. The position is taken first because it still needs the old baseTime.
void Audio::Rebase(Voice& v) {
  v.basePosition = Position(v);
  v.baseTime = Now();
}

bool Audio::Ended(const Voice& v) const {
  if (v.loop) return false;
  // A stalled voice (pitch 0) or an empty clip ends at once only when it has no length.
  return Position(v) >= static_cast<double>(v.clip ? v.clip->length : 0.0f);
}

Audio::Voice* Audio::Find(uint64_t id) {
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

AudioEvent Audio::Describe(AudioEvent::Kind kind, const Voice& v) const {
  AudioEvent e;
  e.kind = kind;
  e.voice = v.id;
  e.clip = v.clip ? v.clip->name : std::string();
  e.pitch = v.pitch;
  e.loop = v.loop;
  e.time = Now();
  if (AudioSource* s = v.source.Get()) {
    e.source = s->GetGameObject().Name();
    e.group = s->outputGroup;
    e.volume = s->volume;
    e.spatialBlend = s->spatialBlend;
    e.position = s->GetTransform().Position();
  }
  return e;
}

uint64_t Audio::StartVoice(AudioSource& source, const AudioClipPtr& clip, float volumeScale, bool oneShot) {
  Voice v;
  v.id = nextVoice_++;
  v.source = &source;
  v.clip = clip;
  v.pitch = source.pitch;
  v.volumeScale = volumeScale;
  v.loop = !oneShot && source.loop;
  v.baseTime = Now();
  voices_.push_back(v);
  AudioEvent e = Describe(oneShot ? AudioEvent::Kind::PlayOneShot : AudioEvent::Kind::Play, v);
  // Describe reports the source's volume alone; 0.5 with a scale of 0.5 is submitted as 0.25.
  e.volume *= volumeScale;
  backend_->Submit(e);
  return v.id;
}

void Audio::StopVoice(uint64_t id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
  if (it == voices_.end()) return;
  if (!Ended(*it)) backend_->Submit(Describe(AudioEvent::Kind::Stop, *it));
  voices_.erase(it);
}

void Audio::PauseVoice(uint64_t id, bool paused) {
  Voice* v = Find(id);
  if (!v || v->sourcePaused == paused || Ended(*v)) return;
  // On resume this moves baseTime to now, so the time spent paused is not counted.
  Rebase(*v);
  v->sourcePaused = paused;
  backend_->Submit(Describe(paused ? AudioEvent::Kind::SourcePause : AudioEvent::Kind::SourceResume, *v));
}

void Audio::SetVoicePitch(uint64_t id, float pitch) {
  if (Voice* v = Find(id)) {
    Rebase(*v);
    v->pitch = pitch;
  }
}

bool Audio::VoiceActive(uint64_t id) {
  Voice* v = Find(id);
  return v && !Ended(*v);
}

float Audio::VoiceTime(uint64_t id) {
  Voice* v = Find(id);
  if (!v) return 0;
  const double length = v->clip ? v->clip->length : 0.0f;
  double p = Position(*v);
  // A looping position grows without wrapping: 7.5 s on a 3 s clip reads as 1.5.
  if (v->loop && length > 0) p = std::fmod(p, length);
  return static_cast<float>(std::min(p, length));
}

bool Audio::VoiceStateOf(uint64_t id, VoiceState& out) {
  Voice* v = Find(id);
  AudioSource* s = v ? v->source.Get() : nullptr;
  if (!s || Ended(*v)) return false;
  out.volume = s->mute ? 0.0f : s->volume * v->volumeScale;
  out.pitch = v->pitch;
  out.spatialBlend = s->spatialBlend;
  out.position = s->GetTransform().Position();
  return true;
}

size_t Audio::ActiveVoiceCount() {
  return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return !Ended(v); }));
}

void Audio::SetPaused(bool paused) {
  if (paused == paused_) return;
  for (auto& v : voices_) Rebase(v);
  paused_ = paused;
  for (auto& v : voices_) v.baseTime = Now();
  AudioEvent e;
  e.kind = paused ? AudioEvent::Kind::Pause : AudioEvent::Kind::Resume;
  e.time = Now();
  backend_->Submit(e);
}

void Audio::SetVolume(float volume) { volume_ = Mathf::Clamp01(volume); }

GameObject* Audio::PlayClipAtPoint(const AudioClipPtr& clip, const Vector3& position, float volume) {
  GameObject* go = GameObject::Create(world_, "One shot audio");
  go->GetTransform().SetPosition(position);
  auto* source = go->AddComponent<AudioSource>();
  source->clip = clip;
  source->volume = volume;
  source->spatialBlend = 1;
  // Started by hand, since playOnAwake is off and the clip was not yet set when the component was
  // added.
  source->Play();
  temporaries_.push_back(go);
  return go;
}

void Audio::Reap() {
  std::erase_if(voices_, [&](const Voice& v) {
    if (!v.source) return true;  // its source is gone: the sound went with it
    if (!Ended(v)) return false;
    backend_->Submit(Describe(AudioEvent::Kind::Finish, v));
    return true;
  });
}

void Audio::AfterFrame() {
  // Reaping first lets an ended voice report Finish while its source exists; a voice whose source
  // is gone is dropped without an event.
  Reap();
  std::erase_if(temporaries_, [&](const Ref<GameObject>& r) {
    GameObject* go = r.Get();
    if (!go) return true;
    auto* s = go->GetComponent<AudioSource>();
    if (s && s->IsPlaying()) return false;
    world_.Destroy(go);
    return true;
  });
}

}  // namespace Engine
