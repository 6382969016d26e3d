/*
 * Cleans a typed character name and measures it against the length limits. Check does not trim, so
 * the caller passes it the result of Trim.
 */
#include "screens/lobby/CharacterNameCheck.h"

#include "engine/core/Utf.h"

namespace Varkendel {
namespace {

// Each character listed fits in one UTF-16 unit and none is a surrogate, so testing unit by unit
// cannot split a pair.
bool IsWhiteSpace(char16_t c) {
  if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680) return true;
  if (c >= 0x2000 && c <= 0x200A) return true;
  return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

std::string CharacterNameCheck::Trim(std::string_view text) {
  const std::u16string units = Engine::Utf8ToUtf16(text);
  // Text of white space only ends with begin equal to end and gives an empty string.
  size_t begin = 0;
  size_t end = units.size();
  while (begin < end && IsWhiteSpace(units[begin])) ++begin;
  while (end > begin && IsWhiteSpace(units[end - 1])) --end;
  return Engine::Utf16ToUtf8(std::u16string_view(units).substr(begin, end - begin));
}

size_t CharacterNameCheck::Utf16Length(std::string_view utf8) { return Engine::Utf8ToUtf16(utf8).size(); }

// Both limits are inclusive: with 2 and 16, lengths 2 and 16 pass. A character outside the basic
// plane, such as an emoji, counts as at least 2.
CharacterNameCheck::Verdict CharacterNameCheck::Check(std::string_view trimmed, int32_t minLength, int32_t maxLength) {
  const auto length = static_cast<int64_t>(Utf16Length(trimmed));
  if (length < minLength) return Verdict::TooShort;
  if (length > maxLength) return Verdict::TooLong;
  return Verdict::Accepted;
}

}  // namespace Varkendel
