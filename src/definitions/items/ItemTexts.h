#pragma once

#include <string>
#include <string_view>

// The translated texts item titles use, looked up in the current world's localisation.
struct ItemTexts {
  static constexpr const char* Regular = "_Regular";
  static constexpr const char* Error = "_Error";
  static constexpr const char* Junk = "_Resource for crafting";
  static constexpr const char* Shield = "_Shield";
  static constexpr const char* Potion = "_Medicine";
  static constexpr const char* Ammo = "_Ammo";
  static constexpr const char* Building = "_Building structure";
  static constexpr const char* Pet = "_Pet";
  static constexpr const char* SocketEnhancer = "_Socket enhancer";
  static constexpr const char* Mount = "_Vehicle";
  static constexpr const char* Skill = "_Skill";

  // The term's text in the current language; the term itself without a world or a translation.
  static std::string Get(std::string_view term);
};
