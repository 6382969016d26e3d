#include "engine/services/ShareSheet.h"

#include "engine/core/Log.h"

namespace Engine {

const char* ToString(ShareResultCode code) {
  switch (code) {
    case ShareResultCode::Unknown: return "Unknown";
    case ShareResultCode::Shared: return "Shared";
    case ShareResultCode::Dismissed: return "Dismissed";
    case ShareResultCode::Failed: return "Failed";
  }
  return "Unknown";
}

void ShareSheet::Show(ShareRequest request, Completion done) {
  ShareResultCode code = ShareResultCode::Failed;
  if (!backend_) {
    Log::Write(LogLevel::Warning, "Share", "No share backend is set");
  } else {
    try {
      code = backend_->Share(request);
    } catch (const std::exception& e) {
      Log::Write(LogLevel::Warning, "Share", std::string("Sharing failed: ") + e.what());
    }
  }
  if (!done) return;
  world_.Dispatch([done = std::move(done), code] { done(code); });
}

}  // namespace Engine
