/*
 * Runs a fetch and a PNG decode on a detached thread and passes the outcome to the caller through
 * fields guarded by one mutex. Start launches the worker, Finish publishes its result, and the
 * waiting and reading methods take the same lock.
 */
#include "engine/web/ImageDownload.h"

#include <span>
#include <thread>

namespace Engine {

std::shared_ptr<ImageDownload> ImageDownload::Start(std::string url, const Settings& settings) {
  // The constructor is private, so make_shared cannot be used here.
  std::shared_ptr<ImageDownload> download(new ImageDownload(std::move(url)));
  std::thread([download, settings] {
    HttpFetchResult fetched = HttpFetch::Get(download->url_, settings.fetch);
    if (!fetched.Ok()) {
      download->Finish(nullptr, fetched.error);
      return;
    }
    std::string error;
    const auto* bytes = reinterpret_cast<const uint8_t*>(fetched.body.data());
    std::unique_ptr<Texture2D> texture =
        PngImage::Decode(std::span<const uint8_t>(bytes, fetched.body.size()), error, settings.maxSide);
    download->Finish(std::move(texture), error);
  }).detach();
  return download;
}

void ImageDownload::Finish(std::unique_ptr<Texture2D> texture, std::string error) {
  {
    std::lock_guard lock(mutex_);
    texture_ = std::move(texture);
    error_ = std::move(error);
    isDone_ = true;
  }
  done_.notify_all();
}

bool ImageDownload::IsDone() const {
  std::lock_guard lock(mutex_);
  return isDone_;
}

bool ImageDownload::WaitFor(std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  // The predicate returns at once when the work has already ended and ignores spurious wakeups.
  return done_.wait_for(lock, limit, [this] { return isDone_; });
}

std::shared_ptr<const Texture2D> ImageDownload::TakeTexture() {
  std::lock_guard lock(mutex_);
  // Moves the picture out, so a second call returns null even after a success.
  return isDone_ ? std::move(texture_) : nullptr;
}

std::string ImageDownload::Error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

}  // namespace Engine
