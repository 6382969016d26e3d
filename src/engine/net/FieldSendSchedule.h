#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

namespace Engine {

// Which spawned objects the after-frame send must look at: those whose synced field changed
// since the last send (marked as they change) and those with a field waiting for its send
// interval (due at a time). Everything else is left alone, so an idle world sends for free.
class FieldSendSchedule {
 public:
  // A field of the object changed (or must be looked at again): it is visited at the next send.
  void Mark(uint32_t objectId) { marked_.push_back(objectId); }
  // A field of the object waits until `due` (real time): it is visited at the first send from then.
  void ScheduleAt(uint32_t objectId, double due) { timed_.emplace(due, objectId); }
  // The objects to visit at `now`, each once, in ascending id; they leave the schedule and are
  // marked or scheduled again by the visit where something is left to send.
  void TakeDue(double now, std::vector<uint32_t>& out);
  void Clear();
  bool Empty() const { return marked_.empty() && timed_.empty(); }

 private:
  using Entry = std::pair<double, uint32_t>;
  std::vector<uint32_t> marked_;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> timed_;
};

}  // namespace Engine
