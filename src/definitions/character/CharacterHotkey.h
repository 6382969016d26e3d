#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Fields.h"

// What a hotkey slot triggers (one byte in saves and on the wire).
#define HOTKEY_TYPE_VALUES(X) X(None, 0) X(Skill, 1) X(Item, 2)
enum class HotkeyType : uint8_t { HOTKEY_TYPE_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(HotkeyType, HOTKEY_TYPE_VALUES);
#undef HOTKEY_TYPE_VALUES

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
