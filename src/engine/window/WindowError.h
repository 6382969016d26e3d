#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A window, a drawing context or a device that could not be had; the message is one line.
class WindowError : public std::runtime_error {
 public:
  explicit WindowError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
