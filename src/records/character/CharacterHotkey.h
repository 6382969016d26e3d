#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Fields.h"

// What a hotkey slot triggers (one byte in saves and on the wire).
enum class HotkeyType : uint8_t {
  None = 0,
  Skill = 1,
  Item = 2,
};

template <>
struct Engine::EnumNames<HotkeyType> {
  static constexpr Engine::EnumName<HotkeyType> items[] = {
      {HotkeyType::None, "None"},
      {HotkeyType::Skill, "Skill"},
      {HotkeyType::Item, "Item"},
  };
};

// One hotkey binding. For a skill `relateId` is the skill's Id text; for an item it is an item's
// Id text (any stack of it) or the id of one item record.
class CharacterHotkey {
 public:
  std::string hotkeyId;
  HotkeyType type = HotkeyType::None;
  std::string relateId;

  CharacterHotkey() = default;

  static const CharacterHotkey& Empty();
};

using CharacterHotkeyPtr = std::shared_ptr<CharacterHotkey>;
