#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// An Ogg Vorbis stream decoded a piece at a time (libvorbisfile) from compressed bytes held in
// memory: long clips (music) play from it without being decoded whole.
class OggStream {
 public:
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  // Null, with the reason in `error`, for bytes that are not a mono or stereo Vorbis stream of
  // 8 to 192 kHz. The stream keeps the bytes alive.
  static std::unique_ptr<OggStream> Open(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string& error);

  int32_t Channels() const { return channels_; }
  int32_t Frequency() const { return frequency_; }
  // Seconds the stream says it holds (0 when it cannot tell).
  double Length() const { return length_; }

  // Decodes up to `frames` frames of 16-bit samples (channels interleaved) into `into` and
  // returns how many frames it wrote: fewer only at the end of the stream or where it is damaged
  // beyond reading.
  size_t Read(int16_t* into, size_t frames);
  // Back to the first sample; false when the stream cannot seek.
  bool Rewind();

 private:
  struct State;
  explicit OggStream(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
  int32_t channels_ = 0;
  int32_t frequency_ = 0;
  double length_ = 0;
};

}  // namespace Engine
