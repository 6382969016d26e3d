#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace Engine {

// The translation of terms for localised texts in one world. The localisation service plugs
// its lookup in; without one (or for an unknown term) texts show the term itself.
class TermLookup : public WorldService {
 public:
  using Lookup = std::function<std::optional<std::string>(std::string_view term)>;

  explicit TermLookup(World&) {
    languageChanged.Add([this] { ++revision_; });
  }
  static TermLookup& Of(World& world) { return world.Service<TermLookup>(); }

  void SetLookup(Lookup lookup) {
    lookup_ = std::move(lookup);
    languageChanged.Invoke();
  }
  std::string Translate(std::string_view term) const {
    if (lookup_)
      if (auto t = lookup_(term)) return *t;
    return std::string(term);
  }
  // Raise after the current language changed: every localised text rewrites itself.
  Event<> languageChanged;
  // Counts the changes of language (and of lookup), so a text made from translations can tell
  // whether it is still current.
  uint64_t Revision() const { return revision_; }

 private:
  Lookup lookup_;
  uint64_t revision_ = 0;
};

}  // namespace Engine
