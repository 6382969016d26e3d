/*
 * Decodes Ogg Vorbis from a byte vector in memory by giving libvorbisfile read, seek and tell
 * callbacks over it. Open builds a State that holds the reader and the decoder together, checks
 * the format and hands it to the stream; Read and Rewind then move the one decode position they
 * share. State sits on the heap and must not move, because the decoder keeps a pointer to the
 * reader inside it.
 */
#include "engine/window/OggStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

struct Reader {
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  size_t at = 0;
};

// Follows fread: it returns the number of whole items, and 0 at the end of the bytes tells the
// decoder there is no more.
size_t ReadBytes(void* into, size_t size, size_t count, void* source) {
  auto* r = static_cast<Reader*>(source);
  const size_t want = size * count;
  const size_t n = std::min(want, r->bytes->size() - r->at);
  if (n) std::memcpy(into, r->bytes->data() + r->at, n);
  r->at += n;
  return size ? n / size : 0;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<Reader*>(source);
  const auto size = static_cast<ogg_int64_t>(r->bytes->size());
  const ogg_int64_t to = whence == SEEK_SET   ? offset
                         : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->at) + offset
                                              : size + offset;
  // Landing exactly on the end is allowed, as the decoder seeks there to measure the stream.
  if (to < 0 || to > size) return -1;
  r->at = static_cast<size_t>(to);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

}  // namespace

struct OggStream::State {
  Reader reader;
  OggVorbis_File file{};
  // Set only after ov_open_callbacks succeeds, since ov_clear is meant for an opened file. If Open
  // then refuses the format, the destructor below still clears the decoder.
  bool open = false;
  ~State() {
    if (open) ov_clear(&file);
  }
};

OggStream::OggStream(std::unique_ptr<State> state) : state_(std::move(state)) {}

OggStream::~OggStream() = default;

std::unique_ptr<OggStream> OggStream::Open(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string& error) {
  if (!bytes) {
    error = "no bytes";
    return nullptr;
  }
  auto state = std::make_unique<State>();
  state->reader.bytes = std::move(bytes);
  const ov_callbacks callbacks{ReadBytes, Seek, nullptr, Tell};
  if (ov_open_callbacks(&state->reader, &state->file, nullptr, 0, callbacks) != 0) {
    error = "not an Ogg Vorbis stream";
    return nullptr;
  }
  state->open = true;
  const vorbis_info* info = ov_info(&state->file, -1);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate < 8000 || info->rate > 192000) {
    error = "only mono or stereo clips of 8 to 192 kHz play";
    return nullptr;
  }
  std::unique_ptr<OggStream> stream(new OggStream(std::move(state)));
  stream->channels_ = info->channels;
  stream->frequency_ = static_cast<int32_t>(info->rate);
  const double seconds = ov_time_total(&stream->state_->file, -1);
  stream->length_ = seconds > 0 ? seconds : 0;
  return stream;
}

size_t OggStream::Read(int16_t* into, size_t frames) {
  const size_t want = frames * static_cast<size_t>(channels_) * sizeof(int16_t);
  auto* out = reinterpret_cast<char*>(into);
  size_t got = 0;
  int section = 0;
  // Each read gives at least one byte or ends the stream; holes (damaged pages) are skipped as
  // players do, a bounded number of times per call.
  int holes = 0;
  while (got < want) {
    const int ask = static_cast<int>(std::min<size_t>(want - got, 65536));
    const long n = ov_read(&state_->file, out + got, ask, 0, 2, 1, &section);
    // OV_HOLE is negative, so the 64th hole in a call falls through to the break below.
    if (n == OV_HOLE && ++holes < 64) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  // Bytes to frames: a stereo frame is 4 bytes, so 16384 bytes are 4096 frames.
  const size_t frameBytes = static_cast<size_t>(channels_) * sizeof(int16_t);
  return got / frameBytes;
}

bool OggStream::Rewind() { return ov_seekable(&state_->file) && ov_raw_seek(&state_->file, 0) == 0; }

}  // namespace Engine
