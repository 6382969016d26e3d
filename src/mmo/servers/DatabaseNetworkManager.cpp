/*
 * Switches the database in use by zero-based index, refusing an index out of range or an empty
 * slot.
 */
#include "mmo/servers/DatabaseNetworkManager.h"

namespace Varkendel::MMO {

bool DatabaseNetworkManager::SelectDatabaseOption(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= databaseOptions.size() || !databaseOptions[index]) return false;
  database = databaseOptions[index];
  return true;
}

}  // namespace Varkendel::MMO
