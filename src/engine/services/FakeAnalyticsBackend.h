#pragma once

#include <stdexcept>
#include <vector>

#include "engine/services/AnalyticsBackend.h"

namespace Engine {

// Test backend: keeps every event; can be told to fail.
class FakeAnalyticsBackend : public AnalyticsBackend {
 public:
  void Send(const AnalyticsEvent& event) override {
    if (failSends) throw std::runtime_error("scripted send failure");
    events.push_back(event);
  }
  std::vector<AnalyticsEvent> events;
  bool failSends = false;
};

}  // namespace Engine
