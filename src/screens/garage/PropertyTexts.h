#pragma once

#include <cstdint>
#include <string>

namespace GameAssets::Scripts::Data {
class PropertyData;
}

namespace GameAssets::Scripts::Interface {

// The level and energy texts of the home screens: a home's level is the base level of its class
// plus the furniture set's level points, and its recovery that level's energy per second.
class PropertyTexts {
 public:
  // The level for these level points; the class's base alone for 0. 0 without an economy.
  static int32_t Level(const Data::PropertyData& home, int32_t levelPoints);
  static std::string LevelText(int32_t level);
  // "+" followed by the level's energy per second and " / sec".
  static std::string RecoveryText(int32_t level);
};

}  // namespace GameAssets::Scripts::Interface
