#pragma once

#include <string>
#include <vector>

#include "engine/services/ShareSheet.h"
#include "engine/services/UrlOpener.h"

namespace Engine {

// Share sheet on this machine: logs and records the request. It reports Shared when the
// screenshot file exists and Failed otherwise.
class LocalShareBackend : public ShareBackend {
 public:
  ShareResultCode Share(const ShareRequest& request) override;
  std::vector<ShareRequest> requests;
};

// URL opener on this machine: logs and records the address and reports it opened.
class LocalUrlBackend : public UrlBackend {
 public:
  bool Open(const std::string& url) override;
  std::vector<std::string> opened;
};

// Test fakes with a scripted answer.
class FakeShareBackend : public ShareBackend {
 public:
  ShareResultCode Share(const ShareRequest& request) override {
    requests.push_back(request);
    return result;
  }
  ShareResultCode result = ShareResultCode::Shared;
  std::vector<ShareRequest> requests;
};

class FakeUrlBackend : public UrlBackend {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return result;
  }
  bool result = true;
  std::vector<std::string> opened;
};

}  // namespace Engine
