#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace TestSupport {

// Every log message written while it lives.
class CapturedLog {
 public:
  CapturedLog() {
    id_ = Engine::Log::AddListener([this](const Engine::LogEntry& entry) { messages.push_back(entry.message); });
  }
  ~CapturedLog() { Engine::Log::RemoveListener(id_); }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  // How many messages are exactly `text`.
  long Count(std::string_view text) const { return std::count(messages.begin(), messages.end(), text); }
  // Whether a message holds `part`.
  bool Has(std::string_view part) const {
    return std::any_of(messages.begin(), messages.end(),
                       [part](const std::string& m) { return m.find(part) != std::string::npos; });
  }
  void Clear() { messages.clear(); }

  std::vector<std::string> messages;

 private:
  Engine::Log::ListenerId id_ = 0;
};

}  // namespace TestSupport
