#pragma once

#include <cstddef>

// The longest lists a character may hold so that its whole-character network form can carry
// them: that form counts attributes, buffs, skill usages, summons, equipped items, hotkeys and
// weapon sets in one byte, and skills, carried items and quests in 16 signed bits. Rules that
// grow a list on their own (repairs) stay within these.
struct CharacterListLimits {
  static constexpr size_t kMaxByteCount = 255;
  static constexpr size_t kMaxShortCount = 32767;
};
