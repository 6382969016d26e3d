#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/services/AnalyticsBackend.h"

namespace Engine {

// Appends each event as one JSON line to `folder`/`fileName` and logs an "ANALYTICS: " line.
// A line: {"seq":1,"time":"2024-05-01 13:45:00","event":"level_start","params":{"level":3,...}}.
class LocalAnalyticsBackend : public AnalyticsBackend {
 public:
  // Creates the folder if needed; throws std::runtime_error when the file cannot be opened.
  explicit LocalAnalyticsBackend(std::filesystem::path folder, std::string fileName = "analytics.jsonl");
  void Send(const AnalyticsEvent& event) override;
  const std::filesystem::path& File() const { return file_; }

  // The log line of an event: "ANALYTICS: level_start level=3 level_name=race".
  static std::string LogLine(const AnalyticsEvent& event);

 private:
  std::filesystem::path file_;
  std::ofstream out_;
  int64_t sequence_ = 0;
};

}  // namespace Engine
