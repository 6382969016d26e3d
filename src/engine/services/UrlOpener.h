#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace Engine {

// The platform's way of opening a web page.
class UrlBackend {
 public:
  virtual ~UrlBackend() = default;
  virtual bool Open(const std::string& url) = 0;
};

// Opens links and the game's store-rating page for one world. Only http:// and https://
// addresses without spaces or control characters are handed on; the store page address is a
// deployment setting.
class UrlOpener : public WorldService {
 public:
  explicit UrlOpener(World&) {}
  void SetBackend(std::unique_ptr<UrlBackend> backend) { backend_ = std::move(backend); }
  void SetStorePageUrl(std::string url) { storePageUrl_ = std::move(url); }
  const std::string& StorePageUrl() const { return storePageUrl_; }

  // False when the address is refused, no backend is set, or the backend could not open it.
  bool OpenUrl(std::string_view url);
  bool OpenStoreRatingPage();

  static bool IsOpenableUrl(std::string_view url);

 private:
  std::unique_ptr<UrlBackend> backend_;
  std::string storePageUrl_;
};

}  // namespace Engine
