#include "engine/window/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/window/OggClip.h"
#include "engine/window/WindowError.h"

namespace Engine {

namespace {

// The engine's frame is left-handed (+Z forward), OpenAL's right-handed (-Z forward).
void ToAl(const Vector3& v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

template <class F>
F Extension(ALCdevice* device, const char* name) {
  return reinterpret_cast<F>(alcGetProcAddress(device, name));
}

}  // namespace

std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenDevice(World& world, ContentFiles files) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) throw WindowError("no sound output device");
  return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(world, std::move(files), device, false));
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenLoopback(World& world, ContentFiles files) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) throw WindowError("OpenAL has no loopback device");
  auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
  ALCdevice* device = open ? open(nullptr) : nullptr;
  if (!device) throw WindowError("cannot open OpenAL's loopback device");
  return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(world, std::move(files), device, true));
}

OpenAlAudio::OpenAlAudio(World& world, ContentFiles files, ALCdevice* device, bool loopback)
    : world_(world), files_(std::move(files)), device_(device), loopback_(loopback) {
  const ALCint loopbackAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY,
                                       kLoopbackRate,
                                       ALC_HRTF_SOFT,
                                       ALC_FALSE,
                                       0};
  context_ = alcCreateContext(device_, loopback ? loopbackAttributes : nullptr);
  if (!context_) {
    alcCloseDevice(device_);
    throw WindowError("cannot create an OpenAL context");
  }
  alcMakeContextCurrent(context_);
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

OpenAlAudio::~OpenAlAudio() {
  alcMakeContextCurrent(context_);
  for (auto& [id, voice] : voices_) alDeleteSources(1, &voice.source);
  for (auto& [name, buffer] : buffers_)
    if (buffer) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

uint32_t OpenAlAudio::Buffer(const std::string& clip) {
  if (auto it = buffers_.find(clip); it != buffers_.end()) return it->second;
  uint32_t buffer = 0;
  std::string error = "no such file under the content folder";
  const std::string file = "sounds/" + clip + ".ogg";
  if (auto bytes = files_.Read(file)) {
    DecodedClip decoded;
    if (OggClip::Decode(*bytes, decoded, error)) {
      alGenBuffers(1, &buffer);
      alBufferData(buffer, decoded.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, decoded.samples.data(),
                   static_cast<ALsizei>(decoded.samples.size() * sizeof(int16_t)), decoded.frequency);
    }
  }
  if (!buffer) Log::Warning("Sound '" + clip + "' (" + file + ") cannot be played: " + error);
  buffers_[clip] = buffer;
  return buffer;
}

void OpenAlAudio::ApplyGain(const Voice& voice) {
  Audio& audio = Audio::Of(world_);
  const float gain = voice.volume * audio.Mixer().EffectiveGain(voice.group) * audio.Volume();
  alSourcef(voice.source, AL_GAIN, gain);
}

void OpenAlAudio::Release(uint64_t id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  alSourceStop(it->second.source);
  alDeleteSources(1, &it->second.source);
  voices_.erase(it);
}

void OpenAlAudio::Submit(const AudioEvent& event) {
  alcMakeContextCurrent(context_);
  using Kind = AudioEvent::Kind;
  switch (event.kind) {
    case Kind::Play:
    case Kind::PlayOneShot: {
      Release(event.voice);
      const uint32_t buffer = Buffer(event.clip);
      if (!buffer) return;
      Voice voice{0, event.group.empty() ? std::string("Master") : event.group, event.volume, false};
      alGenSources(1, &voice.source);
      alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
      alSourcef(voice.source, AL_PITCH, event.pitch > 0 ? event.pitch : 1.0f);
      alSourcei(voice.source, AL_LOOPING, event.loop && event.kind == Kind::Play ? AL_TRUE : AL_FALSE);
      ALfloat p[3] = {0, 0, 0};
      if (event.spatialBlend >= 0.5f) {
        ToAl(event.position, p);
        alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_FALSE);
      } else {
        alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
      }
      alSourcefv(voice.source, AL_POSITION, p);
      ApplyGain(voice);
      alSourcePlay(voice.source);
      if (Audio::Of(world_).Paused()) alSourcePause(voice.source);
      voices_[event.voice] = voice;
      break;
    }
    case Kind::Stop:
    case Kind::Finish: Release(event.voice); break;
    case Kind::SourcePause:
      if (auto it = voices_.find(event.voice); it != voices_.end()) {
        it->second.sourcePaused = true;
        alSourcePause(it->second.source);
      }
      break;
    case Kind::SourceResume:
      if (auto it = voices_.find(event.voice); it != voices_.end()) {
        it->second.sourcePaused = false;
        if (!Audio::Of(world_).Paused()) alSourcePlay(it->second.source);
      }
      break;
    case Kind::Pause:
      for (auto& [id, voice] : voices_) alSourcePause(voice.source);
      break;
    case Kind::Resume:
      for (auto& [id, voice] : voices_)
        if (!voice.sourcePaused) alSourcePlay(voice.source);
      break;
    case Kind::MixerVolume:
      for (auto& [id, voice] : voices_) ApplyGain(voice);
      break;
  }
}

void OpenAlAudio::Update() {
  alcMakeContextCurrent(context_);
  for (AudioListener* listener : world_.FindObjectsOfType<AudioListener>()) {
    if (!listener->IsActiveAndEnabled()) continue;
    const Transform& t = listener->GetTransform();
    ALfloat position[3], orientation[6];
    ToAl(t.Position(), position);
    ToAl(t.Forward(), orientation);
    ToAl(t.Up(), orientation + 3);
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_ORIENTATION, orientation);
    break;
  }
  for (auto it = voices_.begin(); it != voices_.end();) {
    ALint state = AL_STOPPED;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) {
      alDeleteSources(1, &it->second.source);
      it = voices_.erase(it);
    } else {
      ApplyGain(it->second);
      ++it;
    }
  }
}

std::vector<float> OpenAlAudio::Render(int32_t frames) {
  std::vector<float> out(static_cast<size_t>(frames > 0 ? frames : 0) * 2);
  if (!loopback_ || out.empty()) return out;
  alcMakeContextCurrent(context_);
  auto render = Extension<LPALCRENDERSAMPLESSOFT>(device_, "alcRenderSamplesSOFT");
  if (render) render(device_, out.data(), frames);
  return out;
}

}  // namespace Engine
