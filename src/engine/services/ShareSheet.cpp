#include "engine/services/ShareSheet.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/StorageService.h"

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

void ShareSheet::AddScreenshot(ShareRequest& request) {
  // The frame count keeps names apart across runs of the game; the counter within one frame.
  const std::string name =
      "Screenshot_" + std::to_string(world_.GetTime().frameCount) + "_" + std::to_string(++screenshots_) + ".png";
  request.screenshot = world_.Service<StorageService>().Folder().PathOf(name);
  ScreenCapture::Of(world_).CaptureToFile(request.screenshot.string());
}

void ShareSheet::Show(ShareRequest request, Completion done) {
  // Between frames: a screenshot asked for in this frame is on disk by then.
  world_.Dispatch([this, request = std::move(request), done = std::move(done)] {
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
    if (done) done(code);
  });
}

}  // namespace Engine
