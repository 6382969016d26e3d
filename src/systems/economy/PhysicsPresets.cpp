#include "systems/economy/PhysicsPresets.h"

#include <cctype>
#include <vector>

namespace GameAssets::Scripts::Economy {

std::shared_ptr<Data::VehiclePhysicsRuntime> PhysicsPresets::PhysicsPreset(const Data::VehiclePhysicsData& data) {
  // Both classes list their shared settings through the same visitor, in the same order and with
  // the same types, so the n-th field of one is the n-th field of the other.
  std::vector<const void*> sources;
  auto collect = [&sources](const char*, const auto& field) { sources.push_back(&field); };
  Data::VehiclePhysicsFields(collect, data);
  auto preset = std::make_shared<Data::VehiclePhysicsRuntime>();
  size_t next = 0;
  auto copy = [&](const char*, auto& field) {
    using T = std::remove_cvref_t<decltype(field)>;
    field = *static_cast<const T*>(sources[next++]);
  };
  Data::VehiclePhysicsFields(copy, *preset);
  return preset;
}

std::string PhysicsPresets::RemoteKey(std::string_view prefix, std::string_view setting) {
  std::string key(prefix);
  key += setting;
  if (key.size() > prefix.size())
    key[prefix.size()] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[prefix.size()])));
  return key;
}

}  // namespace GameAssets::Scripts::Economy
