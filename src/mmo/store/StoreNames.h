#pragma once

#include <string>
#include <string_view>

namespace Varkendel::MMO {

// The key a name is unique by: ASCII letters folded to lower case, every other byte kept.
std::string NameKey(std::string_view name);

// The users and characters tables and their index, in SQL both stores take; `bytesType` is the
// column type of raw bytes (SQLite's BLOB, PostgreSQL's BYTEA).
std::string AccountSchema(std::string_view bytesType);

// A PostgreSQL connection string fit for a log line: the password's value (key-value form
// "password=..." or the URI form's "user:password@") is replaced by "***".
std::string RedactedConnectionString(std::string_view connection);

}  // namespace Varkendel::MMO
