#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A message that cannot be read (short, malformed, over a cap). The pump catches it per message.
class DecodeError : public std::runtime_error {
 public:
  explicit DecodeError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Engine
