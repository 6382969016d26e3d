#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace Engine {

// The process's crash reports: while capture is on, an exception that no code handled is
// written as one small text file (time, program version, what it said) to the reports folder.
// The game switches capture off early in its start; a failure before that is still recorded.
class CrashReports {
 public:
  static CrashReports& Instance();

  void SetCaptureUnhandledExceptions(bool capture);
  bool CaptureUnhandledExceptions() const;
  // Where reports go (created when the first one is written); empty writes none.
  void SetFolder(std::filesystem::path folder, std::string version);

  // Writes a report of an unhandled exception. The file written, or empty when capture is off,
  // no folder is set or the file cannot be written.
  std::filesystem::path ReportUnhandled(std::string_view what);

 private:
  CrashReports() = default;
  mutable std::mutex mutex_;
  bool capture_ = true;
  std::filesystem::path folder_;
  std::string version_;
  int reports_ = 0;
};

}  // namespace Engine
