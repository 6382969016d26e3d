/*
 * Decodes text one UTF-8 sequence at a time and replaces or rejects what may not stand in a file
 * name. ReplaceForbidden and IsSafe share the decoder and the Forbidden test, so what MakeSafe
 * returns passes IsSafe as long as the replacement is an allowed ASCII character other than a dot.
 */
#include "engine/util/FileNameText.h"

#include <cstdint>

namespace Engine {

namespace {

// Length of the valid UTF-8 sequence at the start of `s` and its code point; 0 when invalid.
size_t DecodeOne(std::string_view s, uint32_t& cp) {
  // `s` must not be empty; both callers loop only while text is left.
  const auto b0 = static_cast<uint8_t>(s[0]);
  size_t length = 0;
  uint32_t min = 0;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    length = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto b = static_cast<uint8_t>(s[i]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // `min` refuses overlong forms: C0 AF would decode to 0x2F, a slash, but lies below 0x80.
  // Surrogates and values past the Unicode range fail here too.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

bool Forbidden(uint32_t cp) { return FileNameText::IsReservedAscii(cp) || (cp >= 0x80 && cp <= 0x9F); }

}  // namespace

std::string FileNameText::ReplaceForbidden(std::string_view text, char replacement) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    uint32_t cp = 0;
    const size_t n = DecodeOne(text, cp);
    if (n == 0) {
      out.push_back(replacement);
      // Skips one byte only, so a valid character after a broken lead byte is kept. A cut-off E2
      // 82 at the end gives two replacements.
      text.remove_prefix(1);
      continue;
    }
    if (Forbidden(cp)) out.push_back(replacement);
    else out.append(text.substr(0, n));
    text.remove_prefix(n);
  }
  return out;
}

std::string FileNameText::MakeSafe(std::string_view text, char replacement) {
  std::string out = ReplaceForbidden(text, replacement);
  if (out.empty() || out == ".") return std::string(1, replacement);
  if (out == "..") return std::string(2, replacement);
  return out;
}

bool FileNameText::IsSafe(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  while (!name.empty()) {
    uint32_t cp = 0;
    const size_t n = DecodeOne(name, cp);
    if (n == 0 || Forbidden(cp)) return false;
    name.remove_prefix(n);
  }
  return true;
}

bool FileNameText::IsReservedAscii(uint32_t c) {
  switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|': return true;
    default: return c < 0x20 || c == 0x7F;
  }
}

}  // namespace Engine
