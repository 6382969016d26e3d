#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Texts made safe for use as one file name. Forbidden are the characters some file system refuses
// in a name: / \ : * ? " < > | and control characters (U+0000..U+001F, U+007F..U+009F); bytes that
// are not valid UTF-8 count as forbidden too. Everything else, spaces and non-Latin letters
// included, is kept.
class FileNameText {
 public:
  // Every forbidden character becomes `replacement`; the result may still be "", "." or "..".
  static std::string ReplaceForbidden(std::string_view text, char replacement = '_');
  // ReplaceForbidden, then a name the file system gives another meaning is fixed: "" becomes
  // "_", "." becomes "_" and ".." becomes "__".
  static std::string MakeSafe(std::string_view text, char replacement = '_');
  // True for a non-empty name other than "." and ".." without any forbidden character.
  static bool IsSafe(std::string_view name);
  // True for the ASCII characters some file system refuses in a name: / \ : * ? " < > | and the
  // ASCII controls (U+0000..U+001F, U+007F).
  static bool IsReservedAscii(uint32_t c);
};

}  // namespace Engine
