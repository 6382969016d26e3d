#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <set>
#include <string>

namespace Roadhaven {

// The settings file an executable takes with --config: one "name = value" line per option (INI or
// TOML), with blank lines, comments ("#" or ";") and [section] headers between them; a value that
// opens a list with "[" may go on over the lines up to its "]".
class SettingsFile {
 public:
  // Why the file cannot be taken, naming the line and what is wrong with it (an unknown option, a
  // line that is no option), or nothing when every line is an option of `names` (the long option
  // names without their dashes). A file that cannot be read is left to the option parser.
  static std::optional<std::string> Refusal(const std::filesystem::path& file, const std::set<std::string>& names);
  // The same over the file's text; `fileName` names it in the refusal.
  static std::optional<std::string> Refusal(std::istream& text, const std::string& fileName,
                                            const std::set<std::string>& names);
};

}  // namespace Roadhaven
