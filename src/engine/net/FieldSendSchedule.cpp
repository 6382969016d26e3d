/*
 * Gathers the marked and the due ids into one sorted list without repeats.
 */
#include "engine/net/FieldSendSchedule.h"

#include <algorithm>

namespace Engine {

void FieldSendSchedule::TakeDue(double now, std::vector<uint32_t>& out) {
  out.clear();
  // The swap leaves the caller's emptied buffer behind, so later marks reuse its memory.
  out.swap(marked_);
  while (!timed_.empty() && timed_.top().first <= now) {
    out.push_back(timed_.top().second);
    timed_.pop();
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

void FieldSendSchedule::Clear() {
  marked_.clear();
  timed_ = {};
}

}  // namespace Engine
