/*
 * Hands the password's two sources to `ReadSecret`; the pure virtual destructor still needs a body
 * here.
 */
#include "mmo/servers/Databases.h"

namespace Varkendel::MMO {

BaseDatabase::~BaseDatabase() = default;

std::optional<std::string> MySQLDatabase::LoadPassword(const EnvironmentLookup& environment) {
  return ReadSecret(environment, kPasswordVariable, passwordFile, password_);
}

}  // namespace Varkendel::MMO
