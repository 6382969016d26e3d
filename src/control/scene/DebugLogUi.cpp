/*
 * Carries log entries from the thread that writes them to an on-screen text. The listener puts
 * each entry into a mutex-guarded inbox; `Update` takes the whole inbox and `HandleLog` rebuilds
 * the text from its queue.
 */
#include "control/scene/DebugLogUi.h"

namespace Varkendel {

void DebugLogUi::OnEnable() {
  if (listener_) return;
  listener_ = Engine::Log::AddListener([inbox = inbox_](const Engine::LogEntry& entry) {
    std::lock_guard lock(inbox->mutex);
    inbox->entries.push_back(entry);
    // Only the newest lines can ever be shown.
    if (inbox->entries.size() > kMaxLines) inbox->entries.erase(inbox->entries.begin());
  });
}

void DebugLogUi::OnDisable() {
  if (listener_) Engine::Log::RemoveListener(listener_);
  listener_ = 0;
  std::lock_guard lock(inbox_->mutex);
  inbox_->entries.clear();
}

void DebugLogUi::Update() {
  std::vector<Engine::LogEntry> heard;
  {
    // The lock covers only the swap, so anything logged while `HandleLog` runs can enter the inbox
    // without waiting on this thread.
    std::lock_guard lock(inbox_->mutex);
    heard.swap(inbox_->entries);
  }
  for (const Engine::LogEntry& entry : heard) HandleLog(entry.level, entry.message);
}

void DebugLogUi::HandleLog(Engine::LogLevel type, std::string_view message) {
  queue_.push_back("\n [" + std::string(Engine::Log::LevelName(type)) + "] : " + std::string(message));
  while (queue_.size() > kMaxLines) queue_.pop_front();
  myLog_.clear();
  for (const std::string& line : queue_) myLog_ += line;
  if (Engine::Text* shown = text.Get()) shown->text = myLog_;
}

}  // namespace Varkendel
