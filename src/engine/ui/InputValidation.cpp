// Character rules of the input field's content types.
#include <string>

#include "engine/ui/InputField.h"

namespace Engine {
namespace {
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
// Letters outside ASCII are taken as letters (names in other scripts).
bool IsNameLetter(char16_t c) { return IsAsciiLetter(c) || (c >= 0x00C0 && c != 0x00D7 && c != 0x00F7); }
// Changes only a to z, so accented and other non-ASCII letters keep the case they were given.
char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }
}  // namespace

// `text` is the content without `c`, and `pos` is where it would go. The neighbours read as 0 at
// either end of the text, which equals none of the characters compared below.
char16_t InputField::Validate(CharacterValidation validation, const std::u16string& text, int32_t pos, char16_t c) {
  const size_t p = static_cast<size_t>(pos);
  const char16_t prev = p > 0 && p <= text.size() ? text[p - 1] : 0;
  const char16_t next = p < text.size() ? text[p] : 0;
  switch (validation) {
    case CharacterValidation::None: return c;
    case CharacterValidation::Digits: return IsDigit(c) ? c : 0;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
      // Nothing goes in front of a leading minus.
      if (p == 0 && !text.empty() && text[0] == u'-') return 0;
      if (IsDigit(c)) return c;
      // A minus is accepted only in front. The check above has already refused a second one there.
      if (c == u'-' && p == 0) return c;
      if (validation == CharacterValidation::Decimal && c == u'.' && text.find(u'.') == std::u16string::npos) return c;
      return 0;
    }
    case CharacterValidation::Alphanumeric: return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
    case CharacterValidation::Name:
      // Returns a corrected letter rather than refusing it, so "jOHN sMITH" is stored as "John
      // Smith".
      if (IsNameLetter(c)) return (p == 0 || prev == u' ') ? Upper(c) : Lower(c);
      // Looking at both neighbours prevents double spaces even when typing in the middle; a
      // leading space is refused too.
      if (c == u' ') return (p > 0 && prev != u' ' && next != u' ') ? c : 0;
      if (c == u'\'')
        return (p > 0 && prev != u' ' && prev != u'\'' && text.find(u'\'') == std::u16string::npos) ? c : 0;
      return 0;
    case CharacterValidation::EmailAddress: {
      if (IsAsciiLetter(c) || IsDigit(c)) return c;
      // One @ at most, and never first.
      if (c == u'@') return (p > 0 && text.find(u'@') == std::u16string::npos) ? c : 0;
      // A dot may not come first, touch another dot or directly follow the @, so "a..b" loses its
      // second dot.
      if (c == u'.') return (p > 0 && prev != u'.' && next != u'.' && prev != u'@') ? c : 0;
      static const std::u16string kAllowed = u"!#$%&'*+-/=?^_`{|}~";
      return kAllowed.find(c) != std::u16string::npos ? c : 0;
    }
  }
  // Reached only by a value outside the enumerators handled above; the character is refused.
  return 0;
}

}  // namespace Engine
