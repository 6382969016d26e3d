#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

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
