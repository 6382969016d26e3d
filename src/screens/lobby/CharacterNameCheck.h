#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Varkendel {

// The character name the creation window takes: the typed text without white space at either
// end, measured in UTF-16 code units against the game's limits.
class CharacterNameCheck {
 public:
  enum class Verdict { Accepted, TooShort, TooLong };

  // Trims Unicode white space (the ASCII kinds, no-break and the typographic spaces, line and
  // paragraph separators) from both ends; an invalid UTF-8 sequence comes back as U+FFFD.
  static std::string Trim(std::string_view text);
  static size_t Utf16Length(std::string_view utf8);
  static Verdict Check(std::string_view trimmed, int32_t minLength, int32_t maxLength);
};

}  // namespace Varkendel
