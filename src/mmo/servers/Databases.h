#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "mmo/servers/ProtectedSecret.h"

namespace Varkendel::MMO {

// A database the database role may use: settings only (the central server keeps its users and
// characters in its own store, src/mmo/store).
class BaseDatabase : public Engine::Behaviour {
 public:
  ~BaseDatabase() override = 0;
};

// A MySQL server's settings. The defaults differ from the usual ones on purpose: the user is the
// game's own account, not the server's administrator ("root"), so a leaked or guessed password
// reaches one database and not the whole server; and no password is built in: it is read from
// ROADHAVEN_DATABASE_PASSWORD or from `passwordFile`, a file only the server's user may read,
// and is kept out of the settings and of every log line.
class MySQLDatabase : public BaseDatabase {
 public:
  static constexpr const char* kPasswordVariable = "ROADHAVEN_DATABASE_PASSWORD";

  std::string address = "127.0.0.1";
  int32_t port = 3306;
  std::string username = "roadhaven";
  std::string passwordFile;
  std::string dbName = "roadhaven";

  template <class V>
  void Fields(V& v) {
    v("address", address);
    v("port", port);
    v("username", username);
    v("passwordFile", passwordFile);
    v("dbName", dbName);
  }

  // Reads the password from the environment, else from `passwordFile`; the error names the
  // source that failed. With neither, the password stays empty (a server that takes none).
  std::optional<std::string> LoadPassword(const EnvironmentLookup& environment);
  const std::string& Password() const { return password_; }

 private:
  std::string password_;
};

// An SQLite file's settings.
class SQLiteDatabase : public BaseDatabase {
 public:
  std::string dbPath = "roadhaven.sqlite";
  std::string editorDbPath = "roadhaven-editor.sqlite";  // for runs inside the development tools

  template <class V>
  void Fields(V& v) {
    v("dbPath", dbPath);
    v("editorDbPath", editorDbPath);
  }
};

}  // namespace Varkendel::MMO
