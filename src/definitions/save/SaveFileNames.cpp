/*
 * Decides which names may become save files, builds the three kinds of file name and recognises
 * them again. The checks rest on IsSafePart; a save name must also not end with the storage suffix
 * or hold the world infix, so a character file name is never also a storage or world one. The
 * builders throw on an unsafe name, while the tests return false.
 */
#include "definitions/save/SaveFileNames.h"

#include <cstdint>
#include <stdexcept>

#include "engine/util/FileNameText.h"

namespace Varkendel {

namespace {

// The size test comes first; without it the subtraction would wrap for a suffix longer than the
// text.
bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool Refuse(std::string* reason, const char* why) {
  if (reason) *reason = why;
  return false;
}

// Common checks of a plain file-name part.
bool IsSafePart(std::string_view part, std::string* reason) {
  if (part.empty()) return Refuse(reason, "empty name");
  if (part.size() > SaveFileNames::kMaxNameBytes) return Refuse(reason, "name too long");
  // Taken as unsigned char so that UTF-8 bytes above 127 do not turn negative where char is
  // signed.
  for (unsigned char c : part)
    if (Engine::FileNameText::IsReservedAscii(c)) return Refuse(reason, "separator or control character in name");
  if (part.front() == '.') return Refuse(reason, "name starts with '.'");
  return true;
}

void Require(bool ok, const std::string& why, std::string_view what) {
  if (!ok) throw std::invalid_argument("unsafe save name '" + std::string(what) + "': " + why);
}

}  // namespace

bool SaveFileNames::IsSafeSaveName(std::string_view name, std::string* reason) {
  if (!IsSafePart(name, reason)) return false;
  if (EndsWith(name, kStorageSuffix)) return Refuse(reason, "name ends with the storage file suffix");
  if (name.find(kWorldInfix) != std::string_view::npos) return Refuse(reason, "name holds the world file infix");
  return true;
}

// Map ids skip the suffix and infix tests, which apply to save names alone.
bool SaveFileNames::IsSafeMapId(std::string_view mapId, std::string* reason) { return IsSafePart(mapId, reason); }

std::optional<std::string> SaveFileNames::MakeSafeSaveName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  bool anyKept = false;
  for (unsigned char c : name) {
    if (Engine::FileNameText::IsReservedAscii(c)) {
      out.push_back('_');
    } else {
      out.push_back(static_cast<char>(c));
      // Dots and spaces pass through but do not count as content, so a name made only of these and
      // reserved characters yields nullopt.
      if (c != '.' && c != ' ') anyKept = true;
    }
  }
  if (!anyKept) return std::nullopt;
  // IsSafePart refuses a leading dot, so the whole leading run is replaced: "..ab.c" becomes
  // "__ab.c".
  for (char& c : out) {
    if (c != '.') break;
    c = '_';
  }
  for (size_t at = out.find(kWorldInfix); at != std::string::npos; at = out.find(kWorldInfix, at)) {
    out.replace(at, kWorldInfix.size(), "-world-");
  }
  // Changes just the first byte of the suffix, so "bob_storage" becomes "bob-storage" at the same
  // length.
  if (EndsWith(out, kStorageSuffix)) out.replace(out.size() - kStorageSuffix.size(), 1, "-");
  if (out.size() > kMaxNameBytes) {
    // The cut steps back over UTF-8 continuation bytes to the start of a character: if a two-byte
    // character straddles the limit, both its bytes go and the result is one byte shorter than the
    // limit.
    size_t cut = kMaxNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
    // Cutting can leave a new "_storage" ending behind.
    if (EndsWith(out, kStorageSuffix)) out.replace(out.size() - kStorageSuffix.size(), 1, "-");
  }
  std::string reason;
  if (!IsSafeSaveName(out, &reason)) return std::nullopt;
  return out;
}

std::string SaveFileNames::CharacterFileName(std::string_view saveName) {
  std::string why;
  Require(IsSafeSaveName(saveName, &why), why, saveName);
  return std::string(saveName) + std::string(kExtension);
}

std::string SaveFileNames::StorageFileName(std::string_view saveName) {
  std::string why;
  Require(IsSafeSaveName(saveName, &why), why, saveName);
  return std::string(saveName) + std::string(kStorageSuffix) + std::string(kExtension);
}

std::string SaveFileNames::WorldFileName(std::string_view saveName, std::string_view mapId) {
  std::string why;
  Require(IsSafeSaveName(saveName, &why), why, saveName);
  Require(IsSafeMapId(mapId, &why), why, mapId);
  return std::string(saveName) + std::string(kWorldInfix) + std::string(mapId) + std::string(kExtension);
}

bool SaveFileNames::IsStorageFileName(std::string_view fileName) {
  if (!EndsWith(fileName, kExtension)) return false;
  const std::string_view stem = fileName.substr(0, fileName.size() - kExtension.size());
  if (!EndsWith(stem, kStorageSuffix)) return false;
  // "bob_storage.sav" is judged by "bob"; with nothing before the suffix, the empty name is
  // refused.
  return IsSafeSaveName(stem.substr(0, stem.size() - kStorageSuffix.size()));
}

bool SaveFileNames::IsWorldFileName(std::string_view fileName) {
  if (!EndsWith(fileName, kExtension)) return false;
  const std::string_view stem = fileName.substr(0, fileName.size() - kExtension.size());
  // A safe save name never holds the infix, so its first occurrence splits name and map.
  const size_t at = stem.find(kWorldInfix);
  if (at == std::string_view::npos) return false;
  // Both parts are tested, so a file with nothing before or after the infix is not a world file.
  return IsSafeSaveName(stem.substr(0, at)) && IsSafeMapId(stem.substr(at + kWorldInfix.size()));
}

bool SaveFileNames::IsCharacterFileName(std::string_view fileName) {
  if (!EndsWith(fileName, kExtension)) return false;
  return IsSafeSaveName(fileName.substr(0, fileName.size() - kExtension.size()));
}

}  // namespace Varkendel
