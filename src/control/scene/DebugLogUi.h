#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Varkendel {

// An on-screen log of the newest debug log lines. While enabled it listens to the debug log;
// lines written on any thread are shown from the next frame on.
class DebugLogUi : public Engine::Behaviour {
 public:
  static constexpr size_t kMaxLines = 8;

  Engine::Ref<Engine::Text> text;

  // Appends "\n [<type>] : <message>", keeps the 8 newest lines and shows them joined.
  void HandleLog(Engine::LogLevel type, std::string_view message);

  const std::deque<std::string>& Queue() const { return queue_; }
  const std::string& MyLog() const { return myLog_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Lines heard from the log and not yet shown; shared with the listener, which may outlive a
  // call in flight on another thread.
  struct Inbox {
    std::mutex mutex;
    std::vector<Engine::LogEntry> entries;
  };

  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
  Engine::Log::ListenerId listener_ = 0;
  std::deque<std::string> queue_;
  std::string myLog_;
};

}  // namespace Varkendel
