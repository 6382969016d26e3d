/*
 * Fetches the account password from one of three sources and refuses a command line that carries
 * one. Failures come back as text and success as nothing, so a caller tests the result before it
 * uses the password.
 */
#include "app/MmoPassword.h"

#include <string_view>

namespace Roadhaven {

std::optional<std::string> ReadMmoPassword(const MmoPasswordSource& source, std::istream& in,
                                           const Varkendel::MMO::EnvironmentLookup& environment,
                                           std::string& password) {
  // Cleared first, so a refusal returned below leaves no earlier password in the caller's string.
  password.clear();
  if (!source.file.empty() && source.input)
    return "the password comes from one place: --password-file or --password-stdin, not both";
  if (!source.file.empty()) {
    if (std::optional<std::string> error = Varkendel::MMO::ReadSecretFile(source.file, password))
      return "no password: " + *error;
    return std::nullopt;
  }
  if (source.input) {
    std::string line;
    std::getline(in, line);
    // getline drops the newline but keeps a carriage return, so "abc\r\n" still yields "abc".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) return "no password: the standard input's first line is empty";
    password = std::move(line);
    return std::nullopt;
  }
  // An empty lookup function is skipped, and a variable set to nothing counts as not set.
  if (environment)
    if (std::optional<std::string> value = environment(MmoPasswordSource::kEnvironmentName); value && !value->empty()) {
      password = std::move(*value);
      return std::nullopt;
    }
  return std::string("no password: give --password-file (a file only you can read), --password-stdin, or set ") +
         MmoPasswordSource::kEnvironmentName;
}

std::optional<std::string> PasswordOnCommandLine(int argc, const char* const* argv) {
  // Starts at 1 to pass over the program name.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--password" || arg.starts_with("--password="))
      return "a password is never taken from the command line (other users see it in the process list); give "
             "--password-file, --password-stdin or set " +
             std::string(MmoPasswordSource::kEnvironmentName);
  }
  return std::nullopt;
}

}  // namespace Roadhaven
