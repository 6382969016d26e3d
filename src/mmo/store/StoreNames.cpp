#include "mmo/store/StoreNames.h"

#include <cctype>

#include "mmo/store/AccountRecords.h"

namespace Varkendel::MMO {

std::string NameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return key;
}

namespace {

// Key-value form: password = value, the value bare (to the next blank) or in single quotes
// (with backslash escapes).
std::string RedactKeyValues(std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t found = text.find("password", i);
    if (found == std::string_view::npos) break;
    size_t j = found + 8;
    while (j < text.size() && text[j] == ' ') ++j;
    const bool startsKey = found == 0 || text[found - 1] == ' ';
    if (!startsKey || j >= text.size() || text[j] != '=') {
      out.append(text.substr(i, found + 8 - i));
      i = found + 8;
      continue;
    }
    ++j;
    while (j < text.size() && text[j] == ' ') ++j;
    out.append(text.substr(i, j - i));
    out.append("***");
    if (j < text.size() && text[j] == '\'') {
      for (++j; j < text.size() && text[j] != '\''; ++j)
        if (text[j] == '\\') ++j;
      if (j < text.size()) ++j;
    } else {
      while (j < text.size() && text[j] != ' ') ++j;
    }
    i = j;
  }
  out.append(text.substr(std::min(i, text.size())));
  return out;
}

}  // namespace

std::string RedactedConnectionString(std::string_view connection) {
  const size_t scheme = connection.find("://");
  if (scheme == std::string_view::npos) return RedactKeyValues(connection);
  std::string out(connection);
  const size_t authority = scheme + 3;
  const size_t at = out.find('@', authority);
  const size_t slash = out.find('/', authority);
  if (at != std::string::npos && (slash == std::string::npos || at < slash)) {
    const size_t colon = out.find(':', authority);
    if (colon != std::string::npos && colon < at) out.replace(colon + 1, at - colon - 1, "***");
  }
  // A password may also ride in the query (?password=...).
  const size_t query = out.find('?');
  if (query != std::string::npos) {
    const size_t key = out.find("password=", query);
    if (key != std::string::npos) {
      const size_t end = out.find('&', key);
      out.replace(key + 9, (end == std::string::npos ? out.size() : end) - key - 9, "***");
    }
  }
  return out;
}

std::string AccountSchema(std::string_view bytesType) {
  return std::string(R"sql(
CREATE TABLE IF NOT EXISTS users (
  user_id TEXT PRIMARY KEY,
  username TEXT NOT NULL,
  username_key TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  token_hash TEXT NOT NULL DEFAULT '',
  token_expires_at BIGINT NOT NULL DEFAULT 0,
  created_at BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS characters (
  character_id TEXT PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users(user_id) ON DELETE CASCADE,
  character_name TEXT NOT NULL,
  name_key TEXT NOT NULL UNIQUE,
  entity_id INTEGER NOT NULL,
  data_id INTEGER NOT NULL,
  faction_id INTEGER NOT NULL,
  data )sql") +
         std::string(bytesType) + R"sql( NOT NULL,
  created_at BIGINT NOT NULL,
  position BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS characters_by_user ON characters(user_id, position);
)sql";
}

const char* StoreResultName(StoreResult result) {
  switch (result) {
    case StoreResult::Ok: return "Ok";
    case StoreResult::NotFound: return "NotFound";
    case StoreResult::Duplicate: return "Duplicate";
    case StoreResult::LimitReached: return "LimitReached";
    case StoreResult::Failed: return "Failed";
  }
  return "Unknown";
}

}  // namespace Varkendel::MMO
