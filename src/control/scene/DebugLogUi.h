#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Varkendel {

// An on-screen log of the newest debug log lines.
class DebugLogUi : public Engine::Behaviour {
 public:
  static constexpr size_t kMaxLines = 8;

  Engine::Ref<Engine::Text> text;

  // Appends "\n [<type>] : <message>", keeps the 8 newest lines and shows them joined.
  void HandleLog(Engine::LogLevel type, std::string_view message);

  const std::deque<std::string>& Queue() const { return queue_; }
  const std::string& MyLog() const { return myLog_; }

 private:
  std::deque<std::string> queue_;
  std::string myLog_;
};

}  // namespace Varkendel
