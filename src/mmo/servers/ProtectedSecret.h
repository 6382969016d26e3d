#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Varkendel::MMO {

// Looks up an environment variable: its value, or nothing when it is not set. The servers take
// std::getenv's through EnvironmentOfProcess; tests pass a table.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;
EnvironmentLookup EnvironmentOfProcess();

// Why `path` cannot hold a secret: it is missing, no regular file, or readable by its group or
// by others (only the server's own user may read it). Nothing when it may.
std::optional<std::string> SecretFileRefusal(const std::string& path);

// Reads a secret (a password, a shared key) from `path`, which must pass SecretFileRefusal; the
// file's one line, without its line end. The error names the file, never what it holds.
std::optional<std::string> ReadSecretFile(const std::string& path, std::string& secret);

// The secret of `environmentName` when it is set and not empty, else that of `file` when one is
// named; the error tells which source failed. `secret` is left empty when neither gives one.
std::optional<std::string> ReadSecret(const EnvironmentLookup& environment, const std::string& environmentName,
                                      const std::string& file, std::string& secret);

}  // namespace Varkendel::MMO
