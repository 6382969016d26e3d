/*
 * Checks web addresses and hands accepted ones to the backend; the store page takes the same path
 * through OpenUrl.
 */
#include "engine/services/UrlOpener.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {
const Logger log{"Url"};
constexpr size_t kMaxUrlLength = 2048;
}  // namespace

bool UrlOpener::IsOpenableUrl(std::string_view url) {
  if (url.size() > kMaxUrlLength) return false;
  for (unsigned char c : url) {
    // Non-ASCII bytes fail too, so such characters must arrive percent-encoded.
    if (c <= 0x20 || c >= 0x7f) return false;
  }
  std::string_view rest;
  if (url.starts_with("https://")) {
    rest = url.substr(8);
  } else if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  return !rest.empty() && rest.front() != '/';
}

bool UrlOpener::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    // Cut to 200 bytes, since a refused address can be of any length.
    log.Warning("Refused to open \"" + std::string(url.substr(0, 200)) + "\": not a plain web address");
    return false;
  }
  if (!backend_) {
    log.Warning("No URL backend is set");
    return false;
  }
  return backend_->Open(std::string(url));
}

bool UrlOpener::OpenStoreRatingPage() {
  if (storePageUrl_.empty()) {
    log.Warning("No store page address is set");
    return false;
  }
  return OpenUrl(storePageUrl_);
}

}  // namespace Engine
