#pragma once

#include <istream>
#include <optional>
#include <string>

#include "mmo/servers/ProtectedSecret.h"

namespace Roadhaven {

// Where the headless multi-server client takes the account's password from: never the command
// line, which the machine's other users see in the process list.
struct MmoPasswordSource {
  static constexpr const char* kEnvironmentName = "ROADHAVEN_PASSWORD";

  std::string file;    // a file only its owner may read: its first line
  bool input = false;  // the first line of the standard input
};

// Reads the password from the file, else the standard input (`in`), else the environment
// variable kEnvironmentName; why it could not (naming the source, never what it held), or
// nothing once `password` holds one.
std::optional<std::string> ReadMmoPassword(const MmoPasswordSource& source, std::istream& in,
                                           const Varkendel::MMO::EnvironmentLookup& environment, std::string& password);

// Why the command line cannot be taken: it names a password option (the process list would show
// the password). Nothing when it names none.
std::optional<std::string> PasswordOnCommandLine(int argc, const char* const* argv);

}  // namespace Roadhaven
