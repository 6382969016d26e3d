#pragma once

#include <cstdint>
#include <string_view>

#include "records/character/IPlayerCharacterData.h"

// Rules on any player character record, stored or live: the copy and the player look-ups.
class PlayerCharacterDataExtension {
 public:
  // Copies `from` into `to` property by property and list by list through `to`'s writes, so `to`
  // applies its own side effects. The lists are new on `to`; the element records are shared.
  // Title is not copied. Returns `to`.
  static IPlayerCharacterData& CloneTo(const IPlayerCharacterData& from, IPlayerCharacterData& to);

  // First index in list order, or -1. An empty hotkey id never matches.
  static int32_t IndexOfHotkey(const IPlayerCharacterData& data, std::string_view hotkeyId);
  static int32_t IndexOfQuest(const IPlayerCharacterData& data, int32_t dataId);
};
