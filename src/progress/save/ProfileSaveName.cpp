/*
 * Turns a profile name into a file name and back, one byte at a time. Unescape accepts only text
 * that Escape can write, so each profile name has exactly one save name, and CharacterSaveFilePath
 * builds on Escape.
 */
#include "progress/save/ProfileSaveName.h"

namespace GameAssets::Scripts::Progress {

namespace {

// Neither mark stands as it is, so a "^" in a name becomes "~5e" and cannot be taken for an
// upper-case mark.
constexpr char kUpperMark = '^';
constexpr char kByteMark = '~';
constexpr const char* kHexDigits = "0123456789abcdef";

bool StandsAsItIs(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

// Upper-case digits give -1, so Unescape refuses "~5F" where Escape writes "~5f".
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// "Max_2" becomes "^max~5f2". A name of several UTF-8 bytes per letter gets one "~" group for each
// byte.
std::string ProfileSaveName::Escape(std::string_view profileName) {
  std::string out;
  out.reserve(profileName.size() * 2);
  for (const char c : profileName) {
    if (StandsAsItIs(c)) {
      out.push_back(c);
    } else if (c >= 'A' && c <= 'Z') {
      out.push_back(kUpperMark);
      out.push_back(static_cast<char>(c - 'A' + 'a'));
    } else {
      // A plain char may be signed, and a negative value would index outside kHexDigits.
      const auto byte = static_cast<unsigned char>(c);
      out.push_back(kByteMark);
      out.push_back(kHexDigits[byte >> 4]);
      out.push_back(kHexDigits[byte & 0x0f]);
    }
  }
  return out;
}

std::optional<std::string> ProfileSaveName::Unescape(std::string_view saveName) {
  std::string out;
  for (size_t i = 0; i < saveName.size(); ++i) {
    const char c = saveName[i];
    if (StandsAsItIs(c)) {
      out.push_back(c);
    } else if (c == kUpperMark) {
      // Refuses a mark at the end of the text or before anything but a lower-case letter.
      if (i + 1 >= saveName.size() || saveName[i + 1] < 'a' || saveName[i + 1] > 'z') return std::nullopt;
      out.push_back(static_cast<char>(saveName[++i] - 'a' + 'A'));
    } else if (c == kByteMark) {
      if (i + 2 >= saveName.size()) return std::nullopt;
      const int high = HexValue(saveName[i + 1]);
      const int low = HexValue(saveName[i + 2]);
      // May be meaningless when a digit is bad; the test below rejects that case before the value
      // is used. "~41" is refused too, since "A" is written "^a".
      const int value = high * 16 + low;
      // Only what Escape writes: a byte that would have stood as it is was never escaped.
      if (high < 0 || low < 0 || StandsAsItIs(static_cast<char>(value)) || (value >= 'A' && value <= 'Z'))
        return std::nullopt;
      out.push_back(static_cast<char>(value));
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

std::filesystem::path ProfileSaveName::CharacterSaveFilePath(const std::filesystem::path& folder,
                                                             std::string_view profileName) {
  // Escaping comes first because a name starting with a path separator could otherwise replace the
  // folder in the join.
  return folder / (Escape(profileName) + ".sav");
}

}  // namespace GameAssets::Scripts::Progress
