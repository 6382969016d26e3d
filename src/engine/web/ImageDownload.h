#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/PngImage.h"
#include "engine/render/Texture2D.h"
#include "engine/web/HttpFetch.h"

namespace Engine {

// One picture fetched and decoded on a worker thread of its own, so the frame never waits for
// the network: the frame asks IsDone() and then takes the texture or the error. The worker holds
// only the shared state, so the download may be dropped while it runs; it then ends unseen.
class ImageDownload {
 public:
  struct Settings {
    HttpFetchSettings fetch;
    int32_t maxSide = PngImage::kDefaultMaxSide;
  };

  static std::shared_ptr<ImageDownload> Start(std::string url, const Settings& settings);

  const std::string& Url() const { return url_; }
  bool IsDone() const;
  // Waits for the end at most `limit`; true when it has ended.
  bool WaitFor(std::chrono::milliseconds limit) const;
  // Once done: the picture, or null with Error() saying why.
  std::shared_ptr<const Texture2D> TakeTexture();
  std::string Error() const;

 private:
  explicit ImageDownload(std::string url) : url_(std::move(url)) {}
  void Finish(std::unique_ptr<Texture2D> texture, std::string error);

  const std::string url_;
  mutable std::mutex mutex_;
  mutable std::condition_variable done_;
  bool isDone_ = false;
  std::shared_ptr<const Texture2D> texture_;
  std::string error_;
};

}  // namespace Engine
