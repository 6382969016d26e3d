#pragma once

#include <string>

namespace Engine {

// An authored reference to an addressable asset (a template or a scene) by its key. It is not
// resolved when content loads: the addressable loader looks the key up when asked to load it.
struct AssetReference {
  std::string key;

  AssetReference() = default;
  explicit AssetReference(std::string k) : key(std::move(k)) {}
  bool RuntimeKeyIsValid() const { return !key.empty(); }
  bool operator==(const AssetReference&) const = default;
};

}  // namespace Engine
