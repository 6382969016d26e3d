#pragma once

#include <cstddef>

#include "definitions/character/CharacterListLimits.h"

// Bounds of the character network forms. The count widths fix the list maximums; the smallest
// encoded size of each form lets a reader refuse a count the bytes left cannot hold before it
// allocates anything for it.
struct CharacterNetLimits {
  // Ids, names, map names and hotkey texts are short; a longer text is a malformed message.
  static constexpr size_t kMaxTextBytes = 1024;

  static constexpr size_t kMaxByteCount = CharacterListLimits::kMaxByteCount;
  static constexpr size_t kMaxShortCount = CharacterListLimits::kMaxShortCount;

  // Smallest encoded size of one element form, in bytes.
  static constexpr size_t kMinAttributeBytes = 2;   // packed int, packed short
  static constexpr size_t kMinBuffBytes = 7;        // byte, packed int, packed short, float32
  static constexpr size_t kMinSkillBytes = 2;       // packed int, packed short
  static constexpr size_t kMinSkillUsageBytes = 6;  // byte, packed int, float32
  static constexpr size_t kMinSummonBytes = 1;      // a None summon is its type byte alone
  static constexpr size_t kMinItemBytes = 5;        // flag, packed data id, level, amount, slot byte
  static constexpr size_t kMinHotkeyBytes = 9;      // two empty texts and the type byte
  static constexpr size_t kMinQuestBytes = 3;       // packed int, bool, kill count byte
  static constexpr size_t kMinWeaponSetBytes = 2 * kMinItemBytes;
  static constexpr size_t kMinKillBytes = 2;    // two packed ints
  static constexpr size_t kMinSocketBytes = 1;  // one packed int
};
