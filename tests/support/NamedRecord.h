#pragma once

#include <memory>
#include <string>

namespace TestSupport {

// A new record of kind T carrying the given name (items, skills, types built in code).
template <class T>
std::unique_ptr<T> Named(const std::string& name) {
  auto r = std::make_unique<T>();
  r->SetName(name);
  return r;
}

}  // namespace TestSupport
