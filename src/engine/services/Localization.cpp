/*
 * Loads translation tables from JSON files and looks terms up in the current language. Each file
 * is checked in full before its table is added, and tables are kept by language name, so a later
 * table with the same name replaces the earlier one. The current language is held as a name and
 * resolved at each look-up, so it picks up a replaced table at once.
 */
#include "engine/services/Localization.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/RightToLeft.h"
#include "engine/services/ServiceFiles.h"

namespace Engine {

namespace {

const Logger log{"Localization"};
constexpr size_t kMaxTableBytes = 8 << 20;

// Builds the exception without throwing it, so the call sites keep a visible throw.
std::runtime_error Bad(const std::filesystem::path& file, const std::string& why) {
  return std::runtime_error("translation table " + file.string() + ": " + why);
}

}  // namespace

void Localization::LoadFolder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());  // the same first language on every machine
  // The first bad file ends the loop with an exception; tables from files sorted before it stay
  // loaded.
  for (const auto& file : files) LoadFile(file);
}

void Localization::LoadFile(const std::filesystem::path& file) {
  std::string text;
  std::string error;
  if (!ServiceFiles::ReadLimited(file, kMaxTableBytes, text, error)) throw Bad(file, error);
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw Bad(file, "not a JSON object");
  const auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer() || version->get<int64_t>() != 1)
    throw Bad(file, "no version 1");
  // Filled locally and handed over only at the end, so a throw on the way leaves the loaded
  // languages as they were.
  LanguageTable table;
  // A missing optional key gives an empty string, but a key that is present with another type is
  // an error even when optional.
  auto text_of = [&](const char* key, bool required) {
    auto it = doc.find(key);
    if (it == doc.end()) {
      if (required) throw Bad(file, std::string("no \"") + key + "\"");
      return std::string();
    }
    if (!it->is_string()) throw Bad(file, std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
  };
  table.name = text_of("language", true);
  if (table.name.empty()) throw Bad(file, "empty language name");
  table.code = text_of("code", false);
  table.font = text_of("font", false);
  if (auto rtl = doc.find("rightToLeft"); rtl != doc.end()) {
    if (!rtl->is_boolean()) throw Bad(file, "\"rightToLeft\" is not a flag");
    table.rightToLeft = rtl->get<bool>();
  }
  auto terms = doc.find("terms");
  if (terms == doc.end() || !terms->is_object()) throw Bad(file, "no \"terms\" object");
  for (auto it = terms->begin(); it != terms->end(); ++it) {
    if (!it.value().is_string()) throw Bad(file, "term \"" + it.key() + "\" is not a text");
    table.terms.emplace(it.key(), it.value().get<std::string>());
  }
  AddLanguage(std::move(table));
}

void Localization::AddLanguage(LanguageTable table) {
  // Only an empty current_ is filled, so replacing a table or adding more languages does not
  // switch the language.
  if (current_.empty()) current_ = table.name;
  // The key needs its own copy, because table.name is moved away together with the table.
  std::string name = table.name;
  languages_.insert_or_assign(std::move(name), std::move(table));
}

bool Localization::SetCurrentLanguage(std::string_view name) {
  if (!Find(name)) return false;
  current_ = std::string(name);
  return true;
}

std::vector<std::string> Localization::LanguageNames() const {
  std::vector<std::string> names;
  for (const auto& [name, table] : languages_) names.push_back(name);
  return names;
}

// Null for an unknown language, which the callers turn into false, an empty font name or a missing
// term. The map's transparent comparison allows the look-up by string_view without building a
// string.
const LanguageTable* Localization::Find(std::string_view language) const {
  auto it = languages_.find(language);
  return it == languages_.end() ? nullptr : &it->second;
}

bool Localization::IsRightToLeft(std::string_view language) const {
  const LanguageTable* t = Find(language);
  return t && t->rightToLeft;
}

std::string Localization::FontName(std::string_view language) const {
  const LanguageTable* t = Find(language);
  return t ? t->font : std::string();
}

bool Localization::HasTerm(std::string_view term) const {
  const LanguageTable* t = Find(current_);
  return t && t->terms.find(term) != t->terms.end();
}

// Leaves out unchanged when it returns false, both for a missing term and when no language is
// loaded. The stored term stays as loaded; the right-to-left fix is applied to the returned text
// at each call.
bool Localization::TryGetTranslation(std::string_view term, std::string& out, bool fixForRightToLeft) const {
  const LanguageTable* t = Find(current_);
  if (!t) return false;
  auto it = t->terms.find(term);
  if (it == t->terms.end()) return false;
  out = fixForRightToLeft && t->rightToLeft ? FixRightToLeft(it->second) : it->second;
  return true;
}

std::string Localization::GetTranslation(std::string_view term, bool fixForRightToLeft) const {
  std::string out;
  if (TryGetTranslation(term, out, fixForRightToLeft)) return out;
  // Language and term together form the key, for example "German/_Error", so the same gap is
  // logged again for another language. The set is mutable because this look-up is const.
  std::string key = current_ + "/" + std::string(term);
  if (reportedMissing_.insert(key).second) {
    log.Warning("No translation of \"" + std::string(term) + "\" in " + (current_.empty() ? "any language" : current_));
  }
  return std::string(term);
}

}  // namespace Engine
