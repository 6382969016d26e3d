/*
 * Searches the recorded events linearly, with an empty clip name matching any clip.
 */
#include "engine/audio/AudioBackend.h"

namespace Engine {

size_t HeadlessAudioBackend::Count(AudioEvent::Kind kind, std::string_view clip) const {
  size_t n = 0;
  for (const auto& e : events_) n += e.kind == kind && (clip.empty() || e.clip == clip);
  return n;
}

// The pointer refers into events_, so a later Submit or Clear can invalidate it.
const AudioEvent* HeadlessAudioBackend::Last(AudioEvent::Kind kind, std::string_view clip) const {
  for (auto it = events_.rbegin(); it != events_.rend(); ++it)
    if (it->kind == kind && (clip.empty() || it->clip == clip)) return &*it;
  return nullptr;
}

}  // namespace Engine
