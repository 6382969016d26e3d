/*
 * Reorders text line by line into display order with FriBidi. The text is checked as a whole
 * first; then each line is decoded to code points, reordered and encoded again, with the newlines
 * put back between.
 */
#include "engine/services/RightToLeft.h"

#include <fribidi.h>

#include <vector>

namespace Engine {

namespace {

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xD7 shifted right by 5 is 6, so two bytes. A
    // stray continuation byte gives 0 and is rejected.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    }
    i += n;
  }
  return true;
}

std::string FixLine(std::string_view line) {
  if (line.empty()) return {};
  // UTF-8 never decodes to more characters than it has bytes, so this size is enough.
  std::vector<FriBidiChar> logical(line.size() + 1);
  const FriBidiStrIndex length = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(),
                                                            static_cast<FriBidiStrIndex>(line.size()), logical.data());
  std::vector<FriBidiChar> visual(static_cast<size_t>(length) + 1);
  FriBidiParType base = FRIBIDI_PAR_RTL;
  if (!fribidi_log2vis(logical.data(), length, &base, visual.data(), nullptr, nullptr, nullptr)) {
    return std::string(line);
  }
  // Four bytes is the longest UTF-8 form, plus one for the terminator.
  std::string out(static_cast<size_t>(length) * 4 + 1, '\0');
  const FriBidiStrIndex bytes = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), length, out.data());
  out.resize(static_cast<size_t>(bytes));
  return out;
}

}  // namespace

std::string FixRightToLeft(std::string_view text) {
  if (!IsValidUtf8(text)) return std::string(text);
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    // The last line has no newline after it; "a\n" yields "a", the newline and an empty line.
    out += FixLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace Engine
