/*
 * Turns a host's answer into compact JSON text and reads it back, giving nothing when the text
 * does not fit.
 */
#include "net/lan/DiscoveryData.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

std::string DiscoveryData::ToJson() const {
  nlohmann::ordered_json json;
  json["id"] = id;
  json["characterName"] = characterName;
  json["level"] = level;
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<DiscoveryData> DiscoveryData::FromJson(std::string_view text) {
  // With exceptions off, malformed text parses to a discarded value, which is no object and so
  // leaves by the next line.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto id = json.find("id");
  const auto name = json.find("characterName");
  const auto level = json.find("level");
  if (id == json.end() || !id->is_string() || name == json.end() || !name->is_string() || level == json.end() ||
      !level->is_number_integer())
    return std::nullopt;
  constexpr int64_t kMin = std::numeric_limits<int16_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int16_t>::max();
  // Compared unsigned first, because a value past the signed 64-bit range would wrap below:
  // 18446744073709551615 would read as -1 and pass as a level.
  if (level->is_number_unsigned() && level->get<uint64_t>() > static_cast<uint64_t>(kMax)) return std::nullopt;
  const int64_t value = level->get<int64_t>();
  if (value < kMin || value > kMax) return std::nullopt;
  DiscoveryData data;
  data.id = id->get<std::string>();
  data.characterName = name->get<std::string>();
  data.level = static_cast<int16_t>(value);
  return data;
}

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
