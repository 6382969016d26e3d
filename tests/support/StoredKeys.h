#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

// How many keys the preference store's file holds, read past the store (so only what reached the
// disk counts). A missing file holds none.
inline size_t CountStoredKeys(const std::filesystem::path& databaseFile) {
  if (!std::filesystem::exists(databaseFile)) return 0;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(databaseFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + databaseFile.string());
  }
  sqlite3_stmt* stmt = nullptr;
  size_t count = 0;
  if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM preferences", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    count = static_cast<size_t>(sqlite3_column_int64(stmt, 0));
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return count;
}

// One row of the preference store's file as SQLite holds it: the key, the stored kind and the
// value with its SQLite type, so that two files compare value for value and type for type.
struct StoredRow {
  int kind = 0;
  int type = 0;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_BLOB, ...
  long long integer = 0;
  double real = 0;
  std::string blob;

  bool operator==(const StoredRow&) const = default;
};

// Every row of the preference store's file by key, read past the store. A missing file holds none.
inline std::map<std::string, StoredRow> StoredRows(const std::filesystem::path& databaseFile) {
  std::map<std::string, StoredRow> rows;
  if (!std::filesystem::exists(databaseFile)) return rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(databaseFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + databaseFile.string());
  }
  const auto text = [](sqlite3_stmt* stmt, int column) {
    const void* bytes = sqlite3_column_blob(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    return bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)) : std::string();
  };
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM preferences", -1, &stmt, nullptr) == SQLITE_OK)
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      StoredRow row;
      row.kind = sqlite3_column_int(stmt, 1);
      row.type = sqlite3_column_type(stmt, 2);
      if (row.type == SQLITE_INTEGER) row.integer = sqlite3_column_int64(stmt, 2);
      if (row.type == SQLITE_FLOAT) row.real = sqlite3_column_double(stmt, 2);
      if (row.type == SQLITE_BLOB || row.type == SQLITE_TEXT) row.blob = text(stmt, 2);
      rows.emplace(text(stmt, 0), std::move(row));
    }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}
