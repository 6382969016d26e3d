#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/BuildPaths.h"
#include "engine/core/World.h"
#include "engine/ui/TermLookup.h"

namespace TestSupport {

// Makes the world translate by the shipped English terms (content/translations/English.json), so
// tests read what a player reads; false when the file does not read.
inline bool UseEnglishTerms(Engine::World& world) {
  std::ifstream in(std::string(Engine::BuildContentDir()) + "/translations/English.json");
  const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  if (document.is_discarded() || !document.contains("terms")) return false;
  auto terms = std::make_shared<std::map<std::string, std::string, std::less<>>>();
  for (const auto& [term, text] : document["terms"].items())
    if (text.is_string()) (*terms)[term] = text.get<std::string>();
  Engine::TermLookup::Of(world).SetLookup([terms](std::string_view term) -> std::optional<std::string> {
    const auto found = terms->find(term);
    return found == terms->end() ? std::nullopt : std::optional<std::string>(found->second);
  });
  return true;
}

}  // namespace TestSupport
