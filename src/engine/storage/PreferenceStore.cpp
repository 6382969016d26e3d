/*
 * Keeps preferences in memory and carries changes to an SQLite table in batches. The constructor
 * opens the database, brings its schema up to date, checks it and loads the rows into values_,
 * which then answers the getters. A change goes both to values_ and to pending_, so it is visible
 * at once and still known to be unsaved. Flush writes deleteAll_ first and then pending_ in one
 * transaction, and clears them only after the commit. Update calls it on a timer and the
 * destructor calls it one last time.
 */
#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/StorageError.h"

namespace Engine {

namespace {

const Logger kLog{"Prefs"};

// Stored in the `kind` column: never renumber.
enum class PrefKind : uint8_t { Int = 1, Float = 2, Bool = 3, String = 4 };
// The constructor writes this number to user_version as a literal, so both have to change
// together.
constexpr int kSchemaVersion = 1;

// One prepared statement; every value goes in through a bound parameter.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    // On failure stmt_ stays null, so nothing needs finalizing although the destructor does not
    // run for a constructor that throws.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail("prepare");
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameter numbers count from 1, while the column numbers in Blob count from 0.
  void BindBlob(int i, std::string_view v) {
    // A zero-length blob still needs a non-null pointer to bind as a blob rather than NULL.
    static const char kEmpty = 0;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text need not outlive the
    // call.
    Check(sqlite3_bind_blob(stmt_, i, v.empty() ? &kEmpty : v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
  }
  void BindInt(int i, int64_t v) { Check(sqlite3_bind_int64(stmt_, i, v)); }
  void BindDouble(int i, double v) { Check(sqlite3_bind_double(stmt_, i, v)); }
  // True while a row is ready.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail("step");
  }
  void Reset() {
    // Resetting makes the statement ready to run again but keeps its bound values; clearing them
    // stops one row's values from reaching the next.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  sqlite3_stmt* Get() const { return stmt_; }
  std::string Blob(int i) const {
    // The blob is fetched before its size, since the size call refers to the converted value. A
    // NULL and a zero-length blob both give a null pointer and become an empty string.
    const void* p = sqlite3_column_blob(stmt_, i);
    const int n = sqlite3_column_bytes(stmt_, i);
    return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
  }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) Fail("bind");
  }
  [[noreturn]] void Fail(const char* what) const {
    throw StorageError(std::string("preference store ") + what + " failed: " + sqlite3_errmsg(db_));
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path databaseFile) : file_(std::move(databaseFile)) {
  std::error_code ec;
  // A bare file name has no parent, and there is no folder to create.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) throw StorageError("cannot create folder '" + file_.parent_path().string() + "': " + ec.message());
  const int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // The handle is null when SQLite could not even allocate it. The text belongs to the handle,
    // so it is copied before the close below.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    // A failed open usually still hands back a handle, which has to be closed.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw StorageError("cannot open preference store '" + file_.string() + "': " + message);
  }
  try {
    // Waits up to 2000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // A rollback journal with full syncs: the database stays one file and a committed flush is on disk.
    Exec("PRAGMA journal_mode = DELETE");
    Exec("PRAGMA synchronous = FULL");
    int version = 0;
    {
      // The inner scope finalizes the query before the schema transaction starts. A new database
      // reports 0, which leads to the table being created.
      Statement s(db_, "PRAGMA user_version");
      if (s.Step()) version = sqlite3_column_int(s.Get(), 0);
    }
    if (version > kSchemaVersion)
      throw StorageError("preference store '" + file_.string() + "' was written by a newer version");
    if (version < kSchemaVersion) {
      // Takes the write lock at once and makes the table and its version number appear together.
      // IF NOT EXISTS covers another process having created the table since the version was read.
      Exec("BEGIN IMMEDIATE");
      Exec("CREATE TABLE IF NOT EXISTS preferences (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
      Exec("PRAGMA user_version = 1");
      Exec("COMMIT");
    }
    CheckIntegrity();
    Load();
  } catch (const DamagedStoreError&) {
    // The destructor does not run when the constructor throws, so each handler closes the database
    // itself.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw;
  } catch (const StorageError& e) {
    // Read before the close, which frees the handle. The mask reduces an extended code to its
    // primary one: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11, SQLITE_CORRUPT.
    const int code = sqlite3_errcode(db_) & 0xff;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
      throw DamagedStoreError("preference store '" + file_.string() + "' is damaged (" + e.what() + ")");
    throw;
  } catch (...) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw;
  }
}

void PreferenceStore::CheckIntegrity() {
  Statement s(db_, "PRAGMA quick_check");
  // A sound database answers with the single row "ok"; otherwise rows describe problems, of which
  // the first is reported. No row at all counts as damage too.
  const unsigned char* text = s.Step() ? sqlite3_column_text(s.Get(), 0) : nullptr;
  std::string verdict = text ? reinterpret_cast<const char*>(text) : "no answer";
  if (verdict == "ok") return;
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');
  constexpr size_t kShown = 200;
  if (verdict.size() > kShown) verdict = verdict.substr(0, kShown) + "...";
  throw DamagedStoreError("preference store '" + file_.string() + "' is damaged: " + verdict);
}

// An exception must not leave a destructor, so a failed last flush is logged and the buffered
// changes are lost.
PreferenceStore::~PreferenceStore() {
  try {
    Flush();
  } catch (const std::exception& e) {
    kLog.Error(std::string("preferences not saved on close: ") + e.what());
  }
  sqlite3_close_v2(db_);
}

void PreferenceStore::Exec(const char* sql) {
  Statement s(db_, sql);
  while (s.Step()) {
  }
}

// Fills values_ only: loaded rows are not changes, so pending_ stays empty and nothing is written
// back.
void PreferenceStore::Load() {
  Statement s(db_, "SELECT key, kind, value FROM preferences");
  while (s.Step()) {
    std::string key = s.Blob(0);
    sqlite3_stmt* st = s.Get();
    switch (static_cast<PrefKind>(sqlite3_column_int(st, 1))) {
      case PrefKind::Int: {
        const int64_t v = sqlite3_column_int64(st, 2);
        // A number outside 32 bits is skipped instead of being cut, so the getter returns the
        // caller's default.
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
          values_.emplace(std::move(key), static_cast<int32_t>(v));
        break;
      }
      case PrefKind::Float: values_.emplace(std::move(key), static_cast<float>(sqlite3_column_double(st, 2))); break;
      case PrefKind::Bool: values_.emplace(std::move(key), sqlite3_column_int64(st, 2) != 0); break;
      case PrefKind::String: values_.emplace(std::move(key), s.Blob(2)); break;
      default: kLog.Warning("preference of an unknown kind skipped"); break;
    }
  }
}

template <class T>
const T* PreferenceStore::Get(std::string_view key) const {
  auto it = values_.find(key);
  // Null stands for both a missing key and a value of another type. The pointer is valid only
  // until the entry is changed or erased.
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
  const int32_t* v = Get<int32_t>(key);
  return v ? *v : defaultValue;
}
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = Get<float>(key);
  return v ? *v : defaultValue;
}
bool PreferenceStore::GetBool(std::string_view key, bool defaultValue) const {
  const bool* v = Get<bool>(key);
  return v ? *v : defaultValue;
}
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = Get<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void PreferenceStore::Set(std::string_view key, Value value) {
  // The first map gets a copy and the second takes the value itself, so the order matters. Setting
  // a key to 3 and then to 5 before a flush leaves one pending entry, 5.
  values_.insert_or_assign(std::string(key), value);
  pending_.insert_or_assign(std::string(key), std::move(value));
}
void PreferenceStore::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetBool(std::string_view key, bool value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  // Recorded even when the key is not in memory, so a row that Load skipped is deleted from the
  // file as well.
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  // Earlier changes are pointless once the table is emptied; later ones collect here again and are
  // written after the DELETE.
  pending_.clear();
  deleteAll_ = true;
}

void PreferenceStore::Flush() {
  if (!HasUnflushedWrites()) return;
  try {
    Exec("BEGIN IMMEDIATE");
    // Runs before the pending entries, or it would wipe values set after DeleteAll.
    if (deleteAll_) Exec("DELETE FROM preferences");
    Statement upsert(db_,
                     "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    Statement erase(db_, "DELETE FROM preferences WHERE key = ?1");
    for (const auto& [key, value] : pending_) {
      if (!value) {
        erase.BindBlob(1, key);
        erase.Step();
        erase.Reset();
        continue;
      }
      upsert.BindBlob(1, key);
      if (const int32_t* i = std::get_if<int32_t>(&*value)) {
        upsert.BindInt(2, static_cast<int>(PrefKind::Int));
        upsert.BindInt(3, *i);
      } else if (const float* f = std::get_if<float>(&*value)) {
        upsert.BindInt(2, static_cast<int>(PrefKind::Float));
        upsert.BindDouble(3, *f);
      } else if (const bool* b = std::get_if<bool>(&*value)) {
        upsert.BindInt(2, static_cast<int>(PrefKind::Bool));
        upsert.BindInt(3, *b ? 1 : 0);
      } else {
        upsert.BindInt(2, static_cast<int>(PrefKind::String));
        upsert.BindBlob(3, std::get<std::string>(*value));
      }
      upsert.Step();
      upsert.Reset();
    }
    Exec("COMMIT");
  } catch (...) {
    // Autocommit is off only while a transaction is open. If BEGIN itself failed, or SQLite has
    // already rolled back after an error, there is nothing to undo.
    if (!sqlite3_get_autocommit(db_)) {
      try {
        Exec("ROLLBACK");
      } catch (const StorageError&) {
        // The transaction is abandoned either way; the flush error below is the one to report.
      }
    }
    throw;
  }
  // Reached only after the commit; a failed flush leaves the buffers as they were for the next
  // try.
  pending_.clear();
  deleteAll_ = false;
  pendingSince_.reset();
}

void PreferenceStore::Update(double now) {
  if (!HasUnflushedWrites()) {
    pendingSince_.reset();
    return;
  }
  // The wait starts when Update first sees a change, not when it was set. With an interval of 1.0
  // and a change seen at 10.0, a call at 10.5 returns and one at 11.0 flushes; if that fails, the
  // next try comes at 12.0.
  if (!pendingSince_) pendingSince_ = now;
  if (now - *pendingSince_ < flushInterval_) return;
  try {
    Flush();
  } catch (...) {
    pendingSince_ = now;  // try again after another interval, not every frame
    throw;
  }
}

}  // namespace Engine
