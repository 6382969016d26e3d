#pragma once

#include <cstddef>
#include <string>

namespace Varkendel::MMO {

// The longest instance id a spawn request may carry.
inline constexpr size_t kMaxInstanceIdLength = 64;

// An instance id is 1 to kMaxInstanceIdLength letters, digits, '_' or '-': it travels as one
// argument of the map-server process and names its world's files.
bool IsSafeInstanceId(const std::string& instanceId);

}  // namespace Varkendel::MMO
