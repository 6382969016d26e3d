#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

// What a LAN host tells the clients that search for hosts: its selected character.
struct DiscoveryData {
  std::string id;
  std::string characterName;
  int16_t level = 0;

  // The JSON object {"id":..,"characterName":..,"level":..}, members in this order, without white
  // space. Text that is no valid UTF-8 is written with replacement characters.
  std::string ToJson() const;
  // A host's answer text read back; none for anything but such an object (extra members are
  // ignored, a level outside 16 bits is refused).
  static std::optional<DiscoveryData> FromJson(std::string_view text);

  bool operator==(const DiscoveryData&) const = default;
};

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
