#pragma once

// For the executables' mains, which parse their options with CLI11.
#include <CLI/CLI.hpp>

#include <optional>
#include <set>
#include <string>

#include "app/SettingsFile.h"

namespace Roadhaven {

// Why the settings file given with --config cannot be taken (SettingsFile), against the options of
// `app`; nothing when no file was given or every line is one of its options.
inline std::optional<std::string> SettingsRefusal(const CLI::App& app) {
  const CLI::Option* config = app.get_config_ptr();
  if (config == nullptr || config->count() == 0) return std::nullopt;
  std::set<std::string> names;
  for (const CLI::Option* option : app.get_options())
    for (const std::string& name : option->get_lnames()) names.insert(name);
  return SettingsFile::Refusal(config->as<std::string>(), names);
}

}  // namespace Roadhaven
