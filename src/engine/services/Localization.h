#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace Engine {

// One language's table of terms.
struct LanguageTable {
  std::string name;  // "English", "Arabic": the language name callers compare
  std::string code;  // "en", "ar"
  bool rightToLeft = false;
  std::string font;  // the font resource that fits the language; empty when not set
  std::map<std::string, std::string, std::less<>> terms;
};

// The localisation of one world: term tables per language, the current language and term
// look-up. Tables are JSON files, one per language:
// {"version": 1, "language": "German", "code": "de", "rightToLeft": false, "font": "NotoSansIn",
//  "terms": {"_Error": "Fehler", ...}}.
class Localization : public WorldService {
 public:
  explicit Localization(World&) {}

  // Loads every *.json table in `folder`. Throws std::runtime_error naming the file for a table
  // that is malformed (a fault in the content).
  void LoadFolder(const std::filesystem::path& folder);
  void LoadFile(const std::filesystem::path& file);
  // Adds or replaces a language; the first language added becomes current.
  void AddLanguage(LanguageTable table);

  // False (nothing changes) for a language that has no table.
  bool SetCurrentLanguage(std::string_view name);
  const std::string& CurrentLanguage() const { return current_; }
  std::vector<std::string> LanguageNames() const;
  bool IsRightToLeft(std::string_view language) const;
  std::string FontName(std::string_view language) const;

  // The term in the current language, fixed for display when the language is right-to-left.
  // A term the table lacks yields the missing-term value: the term itself, so the gap shows on
  // screen; it is logged once per term and language.
  std::string GetTranslation(std::string_view term, bool fixForRightToLeft = true) const;
  bool TryGetTranslation(std::string_view term, std::string& out, bool fixForRightToLeft = true) const;
  bool HasTerm(std::string_view term) const;

 private:
  const LanguageTable* Find(std::string_view language) const;

  std::map<std::string, LanguageTable, std::less<>> languages_;
  std::string current_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace Engine
