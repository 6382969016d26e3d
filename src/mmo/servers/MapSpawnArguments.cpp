#include "mmo/servers/MapSpawnArguments.h"

#include <unistd.h>

#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "mmo/messages/MmoAppServerMessages.h"

namespace Varkendel::MMO {

namespace {

// A coordinate as the shortest decimal text that reads back to the same float.
std::string Coordinate(float value) {
  std::array<char, 32> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? std::string(text.data(), end) : std::string("0");
}

// Calls `add` with each item in order; the line and the vector are both written from it.
template <class Add>
void ForEachItem(const MapSpawnTarget& target, const std::string& mapId, const RequestSpawnMapMessage* instance,
                 Add add) {
  if (!target.notSpawnInBatchMode) {
    add("-batchmode");
    add("-nographics");
  }
  add("-mapId");
  add(mapId);
  if (instance) {
    add("-instanceId");
    add(instance->instanceId);
    const auto addVector = [&add](const std::string& flag, const Engine::Vector3& v) {
      add(flag + "X");
      add(Coordinate(v.x));
      add(flag + "Y");
      add(Coordinate(v.y));
      add(flag + "Z");
      add(Coordinate(v.z));
    };
    addVector("-instancePosition", instance->instanceWarpPosition);
    // A flag without a value; when it is off the line keeps its place empty (two spaces).
    add(instance->instanceWarpOverrideRotation ? std::string("-instanceOverrideRotation") : std::string());
    addVector("-instanceRotation", instance->instanceWarpRotation);
  }
  add("-centralAddress");
  add(target.centralAddress);
  add("-centralPort");
  add(std::to_string(target.centralPort));
  add("-machineAddress");
  add(target.machineAddress);
  add("-mapPort");
  add(std::to_string(target.mapPort));
  add("-startMapServer");
}

}  // namespace

std::string MapSpawnArgumentString(const MapSpawnTarget& target, const std::string& mapId,
                                   const RequestSpawnMapMessage* instance) {
  std::string line;
  ForEachItem(target, mapId, instance, [&line](const std::string& item) {
    line += item;
    line += ' ';
  });
  return line;
}

std::vector<std::string> MapSpawnArgumentVector(const MapSpawnTarget& target, const std::string& mapId,
                                                const RequestSpawnMapMessage* instance) {
  std::vector<std::string> arguments;
  bool instanceValue = false;
  ForEachItem(target, mapId, instance, [&](const std::string& item) {
    // Only the instance id itself may be empty as a value; the override flag's empty place is
    // no argument.
    if (!item.empty() || instanceValue) arguments.push_back(item);
    instanceValue = item == "-instanceId";
  });
  return arguments;
}

std::optional<std::string> ExecutableRefusal(const std::string& path) {
  if (path.empty()) return std::string("no executable is set");
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(path, error);
  if (error) return "there is no file '" + path + "'";
  if (!std::filesystem::is_regular_file(real, error)) return "'" + path + "' is no regular file";
  if (::access(real.c_str(), X_OK) != 0) return "'" + path + "' is not executable";
  // A map server is started with its arguments as they are; a shell or a command runner would
  // make them a command.
  static constexpr std::array<std::string_view, 14> kRunners = {
      "sh", "bash", "dash", "zsh", "ksh", "mksh", "csh", "tcsh", "fish", "busybox", "env", "xargs", "su", "sudo"};
  const std::string name = real.filename().string();
  for (const std::string_view runner : kRunners)
    if (name == runner) return "'" + path + "' is a shell or command runner, which is never started";
  return std::nullopt;
}

std::string MapServerBeside(const std::string& ownExecutable) {
  if (ownExecutable.empty()) return {};
  return (std::filesystem::path(ownExecutable).parent_path() / "roadhaven-server").string();
}

std::string OwnExecutablePath() {
  std::error_code error;
  const std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : own.string();
}

}  // namespace Varkendel::MMO
