/*
 * Turns play, pause and stop calls into operations on voice ids held by the world's Audio service.
 * An id of 0 means no main voice. Ids may outlive their voices, which does no harm because Audio
 * does not reuse them and ignores those it no longer finds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"

namespace Engine {

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  Audio& audio = Audio::Of(GetWorld());
  if (mainVoice_) audio.StopVoice(mainVoice_);
  // Without a clip the id is reset to 0, so later calls do not refer to the stopped voice.
  mainVoice_ = clip ? audio.StartVoice(*this, clip, 1, false) : 0;
}

void AudioSource::Stop() {
  Audio* audio = GetWorld().FindService<Audio>();
  if (!audio) return;
  if (mainVoice_) audio->StopVoice(mainVoice_);
  mainVoice_ = 0;
  for (uint64_t v : oneShots_) audio->StopVoice(v);
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (mainVoice_) Audio::Of(GetWorld()).PauseVoice(mainVoice_, true);
}

void AudioSource::UnPause() {
  if (mainVoice_) Audio::Of(GetWorld()).PauseVoice(mainVoice_, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) return;
  Audio& audio = Audio::Of(GetWorld());
  // Ended one-shots are pruned here, which keeps the list from growing with each sound played.
  std::erase_if(oneShots_, [&](uint64_t v) { return !audio.VoiceActive(v); });
  oneShots_.push_back(audio.StartVoice(*this, oneShot, volumeScale, true));
}

bool AudioSource::IsPlaying() {
  Audio* audio = GetWorld().FindService<Audio>();
  if (!audio) return false;
  if (mainVoice_ && audio->VoiceActive(mainVoice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](uint64_t v) { return audio->VoiceActive(v); });
}

float AudioSource::Time() { return mainVoice_ ? Audio::Of(GetWorld()).VoiceTime(mainVoice_) : 0.0f; }

void AudioSource::SetPitch(float p) {
  // The voice has its own copy of the pitch, so writing the field alone affects only later starts.
  pitch = p;
  if (mainVoice_) Audio::Of(GetWorld()).SetVoicePitch(mainVoice_, p);
}

float AudioSource::EffectiveVolume() {
  if (mute) return 0;
  Audio& audio = Audio::Of(GetWorld());
  return volume * audio.Mixer().EffectiveGain(outputGroup) * audio.Volume();
}

}  // namespace Engine
