#include "mmo/servers/ProtectedSecret.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Varkendel::MMO {

EnvironmentLookup EnvironmentOfProcess() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());  // NOLINT(concurrency-mt-unsafe): read at start-up only
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

std::optional<std::string> SecretFileRefusal(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return "the secret file '" + path + "' cannot be read: " + std::strerror(errno);  // NOLINT(concurrency-mt-unsafe)
  if (!S_ISREG(info.st_mode)) return "the secret file '" + path + "' is no regular file";
  if ((info.st_mode & (S_IRGRP | S_IROTH)) != 0)
    return "the secret file '" + path +
           "' is readable by its group or by others; let only its owner read it (chmod 600)";
  return std::nullopt;
}

std::optional<std::string> ReadSecretFile(const std::string& path, std::string& secret) {
  secret.clear();
  if (std::optional<std::string> refusal = SecretFileRefusal(path)) return refusal;
  std::ifstream in(path, std::ios::binary);
  if (!in) return "the secret file '" + path + "' cannot be opened";
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t end = text.find_first_of("\r\n");
  if (end != std::string::npos) text.resize(end);
  if (text.empty()) return "the secret file '" + path + "' holds no secret on its first line";
  secret = std::move(text);
  return std::nullopt;
}

std::optional<std::string> ReadSecret(const EnvironmentLookup& environment, const std::string& environmentName,
                                      const std::string& file, std::string& secret) {
  secret.clear();
  if (environment) {
    if (std::optional<std::string> value = environment(environmentName); value && !value->empty()) {
      secret = std::move(*value);
      return std::nullopt;
    }
  }
  if (file.empty()) return std::nullopt;
  return ReadSecretFile(file, secret);
}

}  // namespace Varkendel::MMO
