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

// The share sheet of one world: the completion handler runs on the main loop with the result code.
class ShareSheet : public WorldService {
 public:
  using Completion = std::function<void(ShareResultCode)>;
  explicit ShareSheet(World& world) : world_(world) {}
  void SetBackend(std::unique_ptr<ShareBackend> backend) { backend_ = std::move(backend); }
  void Show(ShareRequest request, Completion done);

 private:
  World& world_;
  std::unique_ptr<ShareBackend> backend_;
};

}  // namespace Engine
