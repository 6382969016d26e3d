/*
 * Appends each event to a file as one line of JSON, then logs it in a short readable form. The
 * constructor throws when the folder or file cannot be opened, and Send throws when writing fails;
 * Analytics::LogEvent turns the latter into a warning and false.
 */
#include "engine/services/LocalAnalyticsBackend.h"

#include <chrono>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfigTypes.h"

namespace Engine {

LocalAnalyticsBackend::LocalAnalyticsBackend(std::filesystem::path folder, std::string fileName)
    : file_(folder / fileName) {
  std::filesystem::create_directories(folder);
  out_.open(file_, std::ios::out | std::ios::app | std::ios::binary);
  if (!out_) throw std::runtime_error("cannot open the analytics file " + file_.string());
}

// A level_start with level 3 and level_name Harbor reads "ANALYTICS: level_start level=3
// level_name=Harbor".
std::string LocalAnalyticsBackend::LogLine(const AnalyticsEvent& event) {
  std::string line = "ANALYTICS: " + event.name;
  for (const auto& p : event.parameters) {
    line += " " + p.name + "=";
    if (const auto* text = std::get_if<std::string>(&p.value)) {
      line += *text;
    } else {
      line += std::to_string(std::get<int64_t>(p.value));
    }
  }
  return line;
}

void LocalAnalyticsBackend::Send(const AnalyticsEvent& event) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& p : event.parameters) {
    // Text stays a JSON string and an integer a number. If a name occurs twice, the last value
    // wins here, while LogLine shows both.
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  }
  nlohmann::ordered_json line;
  line["seq"] = ++sequence_;
  line["time"] = DateTimeText(std::chrono::system_clock::now());
  line["event"] = event.name;
  line["params"] = std::move(params);
  // Text from the game may hold broken UTF-8: replace it rather than lose the event.
  out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  // Flushed for each event, so a write error shows in the check below and belongs to this event.
  out_.flush();
  if (!out_) throw std::runtime_error("cannot write the analytics file " + file_.string());
  Log::Info(LogLine(event));
}

}  // namespace Engine
