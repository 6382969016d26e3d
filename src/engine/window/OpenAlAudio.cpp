/*
 * Plays the audio service's voices as OpenAL sources, on an output device or a loopback one.
 * Submit applies each event to the voices: a play event loads the clip through the cache, creates
 * a source and starts it, either from a whole buffer or from a queue of stream buffers. Update
 * moves the listener, refills streams, drops voices that have finished and applies the service's
 * current volume, pitch and position to the rest. Submit, Update, Render and the destructor make
 * this object's context current first, and the private helpers rely on that.
 */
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
#include "engine/window/OggStream.h"
#include "engine/window/WindowError.h"

namespace Engine {

namespace {

// The engine's frame is left-handed (+Z forward), OpenAL's right-handed (-Z forward).
void ToAl(const Vector3& v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

ALfloat AlPitch(float pitch) { return pitch > 0 ? pitch : 1.0f; }

// Pitch and place of a source: in 3D against the listener from a spatial blend of a half, else flat.
void Shape(ALuint source, float pitch, float spatialBlend, const Vector3& position) {
  alSourcef(source, AL_PITCH, AlPitch(pitch));
  ALfloat p[3] = {0, 0, 0};
  const bool placed = spatialBlend >= 0.5f;
  if (placed) ToAl(position, p);
  // A flat source is relative to the listener at offset zero, so it neither pans nor fades with
  // distance.
  alSourcei(source, AL_SOURCE_RELATIVE, placed ? AL_FALSE : AL_TRUE);
  alSourcefv(source, AL_POSITION, p);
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
  // A loopback context must be told its output format; Render relies on this one, two floats per
  // frame.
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
    // The destructor does not run when the constructor throws, so the device is closed here.
    alcCloseDevice(device_);
    throw WindowError("cannot create an OpenAL context");
  }
  alcMakeContextCurrent(context_);
  // With OpenAL's default reference distance and rolloff of 1, a placed source at distance 4 plays
  // at 1 / (1 + 3), a quarter of its gain, and nearer than 1 it gets no louder.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

OpenAlAudio::~OpenAlAudio() {
  alcMakeContextCurrent(context_);
  // Sources go before the clip buffers, because OpenAL refuses to delete a buffer that a source
  // still uses.
  for (auto& [id, voice] : voices_) DeleteVoice(voice);
  for (auto& [name, clip] : clips_)
    if (clip.buffer) alDeleteBuffers(1, &clip.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

size_t OpenAlAudio::StreamingCount() const {
  size_t n = 0;
  for (const auto& [id, voice] : voices_)
    if (voice.stream) ++n;
  return n;
}

// The first request for a name stores the clip, playable or not, so a bad one is read and warned
// about once. The reference stays good as clips are added, since map entries do not move.
const OpenAlAudio::Clip& OpenAlAudio::Load(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  Clip clip;
  std::string error = "no such file under the content folder";
  const std::string file = "sounds/" + name + ".ogg";
  if (auto bytes = files_.Read(file)) {
    auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
    if (auto probe = OggStream::Open(shared, error)) {
      // Above the limit only the compressed bytes are kept; a length equal to it, or unknown and
      // so 0, is decoded whole.
      if (probe->Length() > streamAboveSeconds_) {
        clip.streamBytes = shared;
      } else if (DecodedClip decoded; OggClip::Decode(*shared, decoded, error)) {
        alGenBuffers(1, &clip.buffer);
        alBufferData(clip.buffer, decoded.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, decoded.samples.data(),
                     static_cast<ALsizei>(decoded.samples.size() * sizeof(int16_t)), decoded.frequency);
      }
    }
  }
  if (!clip.Playable()) Log::Warning("Sound '" + name + "' (" + file + ") cannot be played: " + error);
  return clips_[name] = std::move(clip);
}

// Decodes the next quarter second into `buffer`: 11025 frames at 44.1 kHz. If a looping clip has
// 5000 frames left, the other 6025 come from its start, so the join falls inside one buffer
// without a gap.
bool OpenAlAudio::Fill(Stream& stream, uint32_t buffer) {
  OggStream& decoder = *stream.decoder;
  const auto channels = static_cast<size_t>(decoder.Channels());
  const size_t frames = static_cast<size_t>(decoder.Frequency()) / 4;
  scratch_.resize(frames * channels);
  size_t got = decoder.Read(scratch_.data(), frames);
  // A looping stream goes on from its start; one that gives nothing even then is over.
  if (got < frames && stream.loop && decoder.Rewind())
    got += decoder.Read(scratch_.data() + got * channels, frames - got);
  // A short read is the last of a stream that does not loop: its samples are still queued, but no
  // further fill is tried.
  if (got < frames && !stream.loop) stream.ended = true;
  if (got == 0) {
    stream.ended = true;
    return false;
  }
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, scratch_.data(),
               static_cast<ALsizei>(got * channels * sizeof(int16_t)), decoder.Frequency());
  return true;
}

bool OpenAlAudio::StartStream(Voice& voice, const Clip& clip, bool loop) {
  std::string error;
  auto stream = std::make_unique<Stream>();
  // Each voice opens its own decoder over the shared bytes, so two voices of one clip keep
  // separate positions.
  stream->decoder = OggStream::Open(clip.streamBytes, error);
  if (!stream->decoder) return false;
  stream->loop = loop;
  alGenBuffers(static_cast<ALsizei>(kStreamBuffers), stream->buffers.data());
  for (uint32_t buffer : stream->buffers) {
    // A short clip may need fewer than all the buffers; the unused ones stay in the array and
    // DeleteVoice frees them.
    if (stream->ended || !Fill(*stream, buffer)) break;
    alSourceQueueBuffers(voice.source, 1, &buffer);
  }
  voice.stream = std::move(stream);
  return true;
}

// Recycles played buffers: each is taken off the queue, filled and put back at the end. Once the
// stream has ended nothing goes back, so the queue shrinks until the source stops with none left,
// and that is when this returns false.
bool OpenAlAudio::Refill(Voice& voice) {
  Stream& stream = *voice.stream;
  ALint processed = 0;
  alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
  for (ALint i = 0; i < processed; ++i) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(voice.source, 1, &buffer);
    if (!stream.ended && Fill(stream, buffer)) alSourceQueueBuffers(voice.source, 1, &buffer);
  }
  ALint state = AL_STOPPED, queued = 0;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
  if (state != AL_STOPPED) return true;
  if (queued == 0) return false;
  // The queue ran dry before this update (a long frame): play on from what is queued now.
  alSourcePlay(voice.source);
  // Starting the source again would undo a pause, so the pause is applied again.
  if (voice.sourcePaused || Audio::Of(world_).Paused()) alSourcePause(voice.source);
  return true;
}

// When the service has no state for the voice, its last volume, pitch and place stay; the gain is
// still worked out, so mixer changes reach it.
void OpenAlAudio::Follow(uint64_t id, Voice& voice) {
  Audio::VoiceState state;
  if (Audio::Of(world_).VoiceStateOf(id, state)) {
    voice.volume = state.volume;
    Shape(voice.source, state.pitch, state.spatialBlend, state.position);
  }
  ApplyGain(voice);
}

void OpenAlAudio::ApplyGain(const Voice& voice) {
  Audio& audio = Audio::Of(world_);
  const float gain = voice.volume * audio.Mixer().EffectiveGain(voice.group) * audio.Volume();
  alSourcef(voice.source, AL_GAIN, gain);
}

void OpenAlAudio::DeleteVoice(Voice& voice) {
  alSourceStop(voice.source);
  // Detaches the clip's buffer or empties the stream's queue, so that the stream's buffers can be
  // deleted once the source is gone.
  alSourcei(voice.source, AL_BUFFER, 0);
  alDeleteSources(1, &voice.source);
  if (voice.stream) alDeleteBuffers(static_cast<ALsizei>(kStreamBuffers), voice.stream->buffers.data());
}

void OpenAlAudio::Release(uint64_t id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  DeleteVoice(it->second);
  voices_.erase(it);
}

void OpenAlAudio::Submit(const AudioEvent& event) {
  alcMakeContextCurrent(context_);
  using Kind = AudioEvent::Kind;
  switch (event.kind) {
    case Kind::Play:
    case Kind::PlayOneShot: {
      Release(event.voice);
      const Clip& clip = Load(event.clip);
      if (!clip.Playable()) return;
      const bool loop = event.loop && event.kind == Kind::Play;
      Voice voice;
      voice.group = event.group.empty() ? std::string("Master") : event.group;
      voice.volume = event.volume;
      alGenSources(1, &voice.source);
      if (clip.buffer) {
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(clip.buffer));
        alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
      } else if (!StartStream(voice, clip, loop)) {
        // This voice is not in voices_ yet, so its source has to be freed here.
        DeleteVoice(voice);
        return;
      }
      Shape(voice.source, event.pitch, event.spatialBlend, event.position);
      Voice& kept = voices_[event.voice] = std::move(voice);
      // Runs after Shape so that the service's current state, if it has one, replaces the event's
      // values; it also sets the gain.
      Follow(event.voice, kept);
      alSourcePlay(kept.source);
      if (Audio::Of(world_).Paused()) alSourcePause(kept.source);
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
        // Under the global pause only the flag is cleared; Resume then starts the source with the
        // others.
        if (!Audio::Of(world_).Paused()) alSourcePlay(it->second.source);
      }
      break;
    case Kind::Pause:
      // The sourcePaused flags are left alone, so that Resume can tell which voices to keep
      // paused.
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
    Voice& voice = it->second;
    bool sounding = true;
    // A stopped stream may just have run dry, so Refill decides whether it is over; for a whole
    // buffer a stopped source is the end. A paused source counts as still sounding in both cases.
    if (voice.stream) {
      sounding = Refill(voice);
    } else {
      ALint state = AL_STOPPED;
      alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
      sounding = state != AL_STOPPED;
    }
    if (!sounding) {
      DeleteVoice(voice);
      it = voices_.erase(it);
      continue;
    }
    Follow(it->first, voice);
    ++it;
  }
}

std::vector<float> OpenAlAudio::Render(int32_t frames) {
  // Two floats per frame, so 441 frames give 882 values; without a loopback device they stay 0.
  std::vector<float> out(static_cast<size_t>(frames > 0 ? frames : 0) * 2);
  if (!loopback_ || out.empty()) return out;
  alcMakeContextCurrent(context_);
  auto render = Extension<LPALCRENDERSAMPLESSOFT>(device_, "alcRenderSamplesSOFT");
  if (render) render(device_, out.data(), frames);
  return out;
}

}  // namespace Engine
