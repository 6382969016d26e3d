#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Varkendel::MMO {

// A stored setting whose value is not of the shape its reader expects (a number where text
// belongs, a list holding something other than text, ...). The message names the key and the
// two shapes, never the value, so a misplaced secret does not reach a log.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a server process's settings from its settings dictionary and from its command-line
// arguments. The dictionary is a JSON object (nlohmann::json) whose values are texts, integers,
// booleans or lists of texts; the arguments are the process's arguments, the flags' values
// following them. Each reader sets `result` to the default first and returns whether the setting
// was found; the caller checks that flag. An absent dictionary or argument list (nullptr) holds
// nothing.
class ConfigReader {
 public:
  using Config = nlohmann::json;
  using Args = std::vector<std::string>;

  // The stored text; a stored null (no text) reads as the empty text. Throws ConfigError when
  // the value is no text.
  static bool ReadConfigs(const Config* config, std::string_view configName, std::string& result,
                          const std::string& defaultValue);
  // The stored integer cut to its low 32 bits (2^32 + 1 reads as 1). Throws ConfigError when the
  // value is no integer.
  static bool ReadConfigs(const Config* config, std::string_view configName, int32_t& result, int32_t defaultValue);
  // The stored number (an integer or a decimal one). Throws ConfigError when the value is no
  // number.
  static bool ReadConfigs(const Config* config, std::string_view configName, float& result, float defaultValue);
  // Throws ConfigError when the value is no boolean.
  static bool ReadConfigs(const Config* config, std::string_view configName, bool& result, bool defaultValue);
  // A new list of the stored texts, in order. Throws ConfigError when the value is no list or an
  // element is no text.
  static bool ReadConfigs(const Config* config, std::string_view configName, std::vector<std::string>& result,
                          const std::vector<std::string>& defaultValue);

  // The argument after the first one equal to `argName` (whole and case-sensitive). A flag given
  // last has no value: false and the default.
  static bool ReadArgs(const Args* args, std::string_view argName, std::string& result,
                       const std::string& defaultValue);
  // That argument as a decimal integer; one that does not parse (or does not fit 32 bits) gives
  // false and 0.
  static bool ReadArgs(const Args* args, std::string_view argName, int32_t& result, int32_t defaultValue);
  // That argument as a finite decimal number; one that does not parse gives false and 0.
  static bool ReadArgs(const Args* args, std::string_view argName, float& result, float defaultValue);
  // That argument split at every "|", empty pieces kept ("a||c" is "a", "", "c").
  static bool ReadArgs(const Args* args, std::string_view argName, std::vector<std::string>& result,
                       const std::vector<std::string>& defaultValue);

  // Whether an argument equals `argName` exactly (flags without a value).
  static bool IsArgsProvided(const Args* args, std::string_view argName);
};

}  // namespace Varkendel::MMO
