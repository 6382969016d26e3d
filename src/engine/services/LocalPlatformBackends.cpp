/*
 * Stands in for the system's share sheet and URL opener by recording and logging each request.
 */
#include "engine/services/LocalPlatformBackends.h"

#include <system_error>

#include "engine/core/Log.h"

namespace Engine {

ShareResultCode LocalShareBackend::Share(const ShareRequest& request) {
  // Recorded before the file check, so requests that end in Failed are listed too. The error_code
  // overload below reports a bad path as false instead of throwing.
  requests.push_back(request);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(request.screenshot, ec)) {
    Log::Write(LogLevel::Warning, "Share", "Share sheet: no screenshot file at " + request.screenshot.string());
    return ShareResultCode::Failed;
  }
  Log::Write(LogLevel::Info, "Share",
             "Share sheet: " + request.screenshot.string() + (request.text.empty() ? "" : " \"" + request.text + "\""));
  return ShareResultCode::Shared;
}

bool LocalUrlBackend::Open(const std::string& url) {
  opened.push_back(url);
  Log::Write(LogLevel::Info, "Url", "Open URL: " + url);
  return true;
}

}  // namespace Engine
