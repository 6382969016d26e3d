/*
 * Reads typed settings from a parsed JSON dictionary or from a list of command-line arguments,
 * keeping no state between calls. Each reader first puts the default into the result, then
 * replaces it if the name is found, and returns whether a usable value was there. The two sources
 * treat bad values differently: a dictionary value of the wrong kind throws ConfigError, while an
 * argument that doesn't parse as a number gives zero and false. Number arguments share one strict
 * parser that must use up the whole text.
 */
#include "mmo/servers/ConfigReader.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Varkendel::MMO {

namespace {

using nlohmann::json;

// The stored value of `name`, or nullptr when the dictionary is absent or has no such key.
const json* Stored(const json* config, std::string_view name) {
  // A dictionary that isn't an object counts as absent, so it yields defaults and no error. The
  // pointer returned below points into `config` and lives no longer than it.
  if (config == nullptr || !config->is_object()) return nullptr;
  const auto it = config->find(name);
  return it == config->end() ? nullptr : &*it;
}

// Error texts name the kind of value found, not its content.
const char* ShapeName(const json& value) {
  switch (value.type()) {
    case json::value_t::null: return "nothing";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "an integer";
    case json::value_t::number_float: return "a decimal number";
    case json::value_t::string: return "text";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    default: return "an unknown value";
  }
}

[[noreturn]] void WrongShape(std::string_view name, const json& value, std::string_view expected) {
  throw ConfigError("the setting \"" + std::string(name) + "\" holds " + ShapeName(value) + " where " +
                    std::string(expected) + " belongs");
}

// The argument after the first one equal to `name`; nullptr when there is none.
const std::string* ArgValue(const ConfigReader::Args* args, std::string_view name) {
  if (args == nullptr) return nullptr;
  for (size_t i = 0; i < args->size(); ++i) {
    if ((*args)[i] != name) continue;
    // Whatever follows the name is taken, even another option: in {"-a", "-b", "7"} the value of
    // "-a" is "-b". Only the first match counts, and a name at the very end has no value.
    return i + 1 < args->size() ? &(*args)[i + 1] : nullptr;
  }
  return nullptr;
}

// from_chars takes no leading "+", which a decimal number may have.
std::string_view WithoutPlus(const std::string& text) {
  std::string_view view(text);
  // "+5" becomes "5". "+-5", "++5" and a lone "+" keep their sign, so that from_chars rejects them
  // instead of reading "+-5" as -5.
  if (view.size() > 1 && view.front() == '+' && view[1] != '-' && view[1] != '+') view.remove_prefix(1);
  return view;
}

template <class T>
bool ParseWhole(const std::string& text, T& value) {
  const std::string_view view = WithoutPlus(text);
  if (view.empty()) return false;
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  // Stopping early is a failure: "12ab" ends at "a", and "3.5" read as an integer ends at the
  // point. A number out of the type's range fails through `error`.
  return error == std::errc() && end == view.data() + view.size();
}

}  // namespace

bool ConfigReader::ReadConfigs(const Config* config, std::string_view configName, std::string& result,
                               const std::string& defaultValue) {
  result = defaultValue;
  const json* value = Stored(config, configName);
  if (value == nullptr) return false;
  // A stored null is an empty text that counts as found, not a reason to use the default. In the
  // other overloads a null is a wrong shape and throws.
  if (value->is_null()) {
    result.clear();
    return true;
  }
  if (!value->is_string()) WrongShape(configName, *value, "text");
  result = value->get<std::string>();
  return true;
}

bool ConfigReader::ReadConfigs(const Config* config, std::string_view configName, int32_t& result,
                               int32_t defaultValue) {
  result = defaultValue;
  const json* value = Stored(config, configName);
  if (value == nullptr) return false;
  // Unsigned is tested first because the library's is_number_integer is true for unsigned values
  // as well.
  if (value->is_number_unsigned()) {
    // Only the low 32 bits are kept, so a large value wraps and raises no error: 4294967295
    // becomes -1 and 4294967296 becomes 0.
    result = static_cast<int32_t>(static_cast<uint32_t>(value->get<uint64_t>()));
  } else if (value->is_number_integer()) {
    result = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value->get<int64_t>())));
  } else {
    WrongShape(configName, *value, "an integer");
  }
  return true;
}

bool ConfigReader::ReadConfigs(const Config* config, std::string_view configName, float& result, float defaultValue) {
  result = defaultValue;
  const json* value = Stored(config, configName);
  if (value == nullptr) return false;
  // Integers are accepted too, so a stored 3 reads as 3.0.
  if (!value->is_number()) WrongShape(configName, *value, "a number");
  result = value->get<float>();
  return true;
}

bool ConfigReader::ReadConfigs(const Config* config, std::string_view configName, bool& result, bool defaultValue) {
  result = defaultValue;
  const json* value = Stored(config, configName);
  if (value == nullptr) return false;
  // Nothing is converted: 0, 1 and the text "true" all throw.
  if (!value->is_boolean()) WrongShape(configName, *value, "a boolean (true or false)");
  result = value->get<bool>();
  return true;
}

bool ConfigReader::ReadConfigs(const Config* config, std::string_view configName, std::vector<std::string>& result,
                               const std::vector<std::string>& defaultValue) {
  result = defaultValue;
  const json* value = Stored(config, configName);
  if (value == nullptr) return false;
  if (!value->is_array()) WrongShape(configName, *value, "a list of texts");
  // Collected apart from the result, so a bad element throws with the default still in place. An
  // empty list replaces the default and counts as found.
  std::vector<std::string> read;
  read.reserve(value->size());
  for (const json& element : *value) {
    // Each earlier element added one entry, so the size of `read` is this element's index; a bad
    // third entry of "maps" is reported as "maps[2]".
    if (!element.is_string())
      WrongShape(std::string(configName) + "[" + std::to_string(read.size()) + "]", element, "text");
    read.push_back(element.get<std::string>());
  }
  result = std::move(read);
  return true;
}

bool ConfigReader::ReadArgs(const Args* args, std::string_view argName, std::string& result,
                            const std::string& defaultValue) {
  result = defaultValue;
  const std::string* value = ArgValue(args, argName);
  if (value == nullptr) return false;
  result = *value;
  return true;
}

bool ConfigReader::ReadArgs(const Args* args, std::string_view argName, int32_t& result, int32_t defaultValue) {
  result = defaultValue;
  const std::string* value = ArgValue(args, argName);
  if (value == nullptr) return false;
  int32_t parsed = 0;
  const bool ok = ParseWhole(*value, parsed);
  // False has two meanings here: a missing argument leaves the default, while an unreadable one
  // leaves 0. Callers that want the default in both cases must set it themselves.
  result = ok ? parsed : 0;
  return ok;
}

bool ConfigReader::ReadArgs(const Args* args, std::string_view argName, float& result, float defaultValue) {
  result = defaultValue;
  const std::string* value = ArgValue(args, argName);
  if (value == nullptr) return false;
  float parsed = 0.0f;
  // "nan" and "inf" are no positions or angles.
  const bool ok = ParseWhole(*value, parsed) && std::isfinite(parsed);
  result = ok ? parsed : 0.0f;
  return ok;
}

bool ConfigReader::ReadArgs(const Args* args, std::string_view argName, std::vector<std::string>& result,
                            const std::vector<std::string>& defaultValue) {
  result = defaultValue;
  const std::string* value = ArgValue(args, argName);
  if (value == nullptr) return false;
  std::vector<std::string> pieces;
  size_t start = 0;
  // Empty pieces are kept: "a||b" gives "a", "" and "b".
  for (size_t bar = value->find('|'); bar != std::string::npos; bar = value->find('|', start)) {
    pieces.push_back(value->substr(start, bar - start));
    start = bar + 1;
  }
  // What follows the last bar is always added, so "a|" gives "a" and "", and an empty argument
  // gives one empty piece, not an empty list.
  pieces.push_back(value->substr(start));
  result = std::move(pieces);
  return true;
}

// Needs no value after the name, so it suits bare switches: a name at the end of the list is true
// here, though ReadArgs returns false for it.
bool ConfigReader::IsArgsProvided(const Args* args, std::string_view argName) {
  if (args == nullptr) return false;
  for (const std::string& arg : *args)
    if (arg == argName) return true;
  return false;
}

}  // namespace Varkendel::MMO
