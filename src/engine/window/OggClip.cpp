#include "engine/window/OggClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

struct Reader {
  const std::vector<uint8_t>* bytes;
  size_t at = 0;
};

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
  ogg_int64_t to = whence == SEEK_SET   ? offset
                   : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->at) + offset
                                        : size + offset;
  if (to < 0 || to > size) return -1;
  r->at = static_cast<size_t>(to);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

}  // namespace

bool OggClip::Decode(const std::vector<uint8_t>& bytes, DecodedClip& out, std::string& error) {
  Reader reader{&bytes};
  OggVorbis_File file;
  const ov_callbacks callbacks{ReadBytes, Seek, nullptr, Tell};
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
    error = "not an Ogg Vorbis stream";
    return false;
  }
  const vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate < 8000 || info->rate > 192000) {
    ov_clear(&file);
    error = "only mono or stereo clips of 8 to 192 kHz play";
    return false;
  }
  out.channels = info->channels;
  out.frequency = static_cast<int32_t>(info->rate);
  out.samples.clear();
  const size_t limit =
      static_cast<size_t>(kMaxSeconds) * static_cast<size_t>(out.frequency) * static_cast<size_t>(out.channels);
  char buffer[8192];
  int section = 0;
  // Bounded both by the samples kept and by the reads, holes included.
  for (int64_t reads = 0; out.samples.size() < limit && reads < static_cast<int64_t>(limit); ++reads) {
    const long n = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
    if (n == 0) break;
    if (n < 0) {
      // A damaged page: skip it, as players do; give up when nothing at all decodes.
      if (n == OV_HOLE) continue;
      break;
    }
    const size_t count = static_cast<size_t>(n) / 2;
    const size_t old = out.samples.size();
    out.samples.resize(old + count);
    std::memcpy(out.samples.data() + old, buffer, count * 2);
  }
  ov_clear(&file);
  if (out.samples.size() >= limit) {
    error = "longer than " + std::to_string(kMaxSeconds) + " seconds";
    return false;
  }
  if (out.samples.empty()) {
    error = "the stream holds no sound";
    return false;
  }
  return true;
}

}  // namespace Engine
