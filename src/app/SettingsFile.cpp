/*
 * Checks settings text line by line and stops at the first line that is neither skippable nor a
 * known option. The path overload only opens the file and hands the stream to the other one, which
 * does the checking. One flag carries state between lines: whether a bracketed list is still open.
 */
#include "app/SettingsFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string_view>

namespace Roadhaven {

namespace {

// The result points into the caller's text. For empty or all-space text `first` is not below
// `last`, so the end is never dereferenced and an empty view comes back.
std::string_view Trimmed(std::string_view text) {
  const auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
  const auto first = std::find_if(text.begin(), text.end(), notSpace);
  const auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
  return first < last ? std::string_view(&*first, static_cast<size_t>(last - first)) : std::string_view();
}

// An option name as INI and TOML write it: letters, digits, "-" and "_".
bool IsName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(),
                                      [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; });
}

}  // namespace

std::optional<std::string> SettingsFile::Refusal(const std::filesystem::path& file,
                                                 const std::set<std::string>& names) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  return Refusal(in, file.string(), names);
}

std::optional<std::string> SettingsFile::Refusal(std::istream& in, const std::string& fileName,
                                                 const std::set<std::string>& names) {
  const std::string where = "settings file '" + fileName + "' line ";
  std::string line;
  bool inList = false;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string_view text = Trimmed(line);
    if (inList) {
      // The line with the closing bracket still belongs to the list, so it is skipped too.
      inList = text.find(']') == std::string_view::npos;
      continue;
    }
    if (text.empty() || text.front() == '#' || text.front() == ';') continue;
    if (text.front() == '[' && text.back() == ']') continue;
    const size_t equals = text.find('=');
    const std::string_view name = Trimmed(text.substr(0, equals));
    if (equals == std::string_view::npos || !IsName(name))
      return where + std::to_string(number) + ": \"" + std::string(text) + "\" is no \"name = value\" line";
    if (names.count(std::string(name)) == 0)
      return where + std::to_string(number) + ": there is no option '" + std::string(name) + "'";
    const std::string_view value = Trimmed(text.substr(equals + 1));
    // `maps = [` opens a list and the next lines are skipped; `maps = [a, b]` closes at once and
    // leaves the flag false.
    inList = !value.empty() && value.front() == '[' && value.find(']') == std::string_view::npos;
  }
  return std::nullopt;
}

}  // namespace Roadhaven
