#pragma once

#include <string>

#include "engine/core/World.h"

namespace Engine {

// Facts about the running application. The version is the build's unless a deployment sets
// another.
class ApplicationInfo : public WorldService {
 public:
  explicit ApplicationInfo(World&);
  const std::string& Version() const { return version_; }
  void SetVersion(std::string version) { version_ = std::move(version); }
  static const char* BuildVersion();

 private:
  std::string version_;
};

}  // namespace Engine
