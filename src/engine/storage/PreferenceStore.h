#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace Engine {

// The key-value preference store: 32-bit integers, 32-bit floats, booleans and strings under
// case-sensitive keys (compared byte for byte), kept in one SQLite database file.
//
// Reads come from memory. Writes are buffered and reach the file on Flush, or from Update once
// the flush interval has passed since the first unflushed write; each flush is one transaction
// on a synchronous database, so a flushed write survives a crash and a flush is all or nothing.
// Closing the store flushes. A getter of a missing key, or of a key holding another type,
// returns the caller's default. Not thread-safe: one store belongs to one world's thread.
class PreferenceStore {
 public:
  // Opens or creates the database. A file that is not a readable preference database throws
  // StorageError and is left as it is: DamagedStoreError when it is no database or fails the
  // integrity check, StorageError alone when it cannot be opened or is of a newer version.
  explicit PreferenceStore(std::filesystem::path databaseFile);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  const std::filesystem::path& File() const { return file_; }

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  bool GetBool(std::string_view key, bool defaultValue = false) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetBool(std::string_view key, bool value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every buffered change in one transaction. On failure nothing of it is written, the
  // changes stay buffered for the next flush and StorageError is thrown.
  void Flush();
  bool HasUnflushedWrites() const { return deleteAll_ || !pending_.empty(); }

  // Seconds of real time a write may wait in memory (default 1).
  void SetFlushInterval(double seconds) { flushInterval_ = seconds; }
  double FlushInterval() const { return flushInterval_; }
  // Called with the current real time (seconds, any origin): flushes once the interval has
  // passed since the first unflushed write was seen.
  void Update(double now);

 private:
  using Value = std::variant<int32_t, float, bool, std::string>;
  void Set(std::string_view key, Value value);
  template <class T>
  const T* Get(std::string_view key) const;
  void Exec(const char* sql);
  void CheckIntegrity();
  void Load();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nullopt: deleted
  bool deleteAll_ = false;
  double flushInterval_ = 1.0;
  std::optional<double> pendingSince_;
};

}  // namespace Engine
