#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace Engine {

enum class ShareResultCode : uint8_t { Unknown = 0, Shared = 1, Dismissed = 2, Failed = 3 };
const char* ToString(ShareResultCode code);

struct ShareRequest {
  std::filesystem::path screenshot;  // a screenshot file of the current frame
  std::string text;
};

// The platform's share sheet. Share returns when the sheet closes, with its result.
class ShareBackend {
 public:
  virtual ~ShareBackend() = default;
  virtual ShareResultCode Share(const ShareRequest& request) = 0;
};

// The share sheet of one world. A sheet is made, given a screenshot of the current frame and a
// completion handler, and shown. The platform sees it between frames, once the frame it pictures
// has been drawn (and its file written by the window); the completion handler runs there on the
// main loop with the result code.
class ShareSheet : public WorldService {
 public:
  using Completion = std::function<void(ShareResultCode)>;
  explicit ShareSheet(World& world) : world_(world) {}
  static ShareSheet& Of(World& world) { return world.Service<ShareSheet>(); }

  void SetBackend(std::unique_ptr<ShareBackend> backend) { backend_ = std::move(backend); }

  // A new, empty sheet.
  static ShareRequest Create() { return {}; }
  // Asks for the current frame as a PNG in the world's data folder and names that file in the
  // sheet. Headless no file is written, and the platform reports it failed.
  void AddScreenshot(ShareRequest& request);
  void Show(ShareRequest request, Completion done);

 private:
  World& world_;
  std::unique_ptr<ShareBackend> backend_;
  int32_t screenshots_ = 0;
};

}  // namespace Engine
