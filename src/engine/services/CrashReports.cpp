/*
 * Writes unhandled exceptions to text files from one process-wide object. One mutex guards the
 * settings and the counter, and is held through the whole write, so reports from several threads
 * come out one after another. SetFolder has to be called before a report can be written.
 */
#include "engine/services/CrashReports.h"

#include <chrono>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/util/UtcTimeText.h"

namespace Engine {

CrashReports& CrashReports::Instance() {
  static CrashReports reports;
  return reports;
}

void CrashReports::SetCaptureUnhandledExceptions(bool capture) {
  std::lock_guard lock(mutex_);
  capture_ = capture;
}

bool CrashReports::CaptureUnhandledExceptions() const {
  std::lock_guard lock(mutex_);
  return capture_;
}

void CrashReports::SetFolder(std::filesystem::path folder, std::string version) {
  std::lock_guard lock(mutex_);
  folder_ = std::move(folder);
  version_ = std::move(version);
}

std::filesystem::path CrashReports::ReportUnhandled(std::string_view what) {
  std::lock_guard lock(mutex_);
  if (!capture_ || folder_.empty()) return {};
  const auto now = std::chrono::system_clock::now();
  // The counter keeps names apart within one second: two such reports end in -1 and -2.
  std::filesystem::path file =
      folder_ / ("crash-" + UtcTimeText(now, "%Y%m%dT%H%M%SZ") + "-" + std::to_string(++reports_) + ".txt");
  // The error is not looked at here: if the folder is missing, the stream fails to open and the
  // check below returns an empty path.
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  std::ofstream out(file, std::ios::trunc);
  out << "time: " << UtcTimeText(now, "%Y-%m-%dT%H:%M:%SZ") << "\nversion: " << version_ << "\nunhandled: " << what
      << "\n";
  // Buffered text may fail only when it is written out, so flush before testing the stream.
  out.flush();
  if (!out) {
    Log::Warning("Crash report cannot be written to " + file.string());
    return {};
  }
  return file;
}

}  // namespace Engine
