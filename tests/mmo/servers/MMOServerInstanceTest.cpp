/*
 * Checks how the component holding the server managers behaves, and the settings of the database
 * side. One test has two such components compete in a world, and another follows the web socket
 * choice from the component into the managers. The database tests read defaults, pick a database
 * by index and load the MySQL password from a file or an environment lookup. That last test runs
 * as one sequence on a single database component, each load replacing the result of the one
 * before, and ends by searching the captured log for the password.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/storage/TempFolder.h"
#include "mmo/client/CentralNetworkManager.h"
#include "mmo/servers/DatabaseNetworkManager.h"
#include "mmo/servers/Databases.h"
#include "mmo/servers/MMOServerInstance.h"
#include "mmo/servers/ProtectedSecret.h"

namespace Varkendel::MMO {
namespace {

// Written to the password files and later searched for in the log, so it has to be text that no
// ordinary message would contain.
constexpr const char* kPassword = "db-pa55word-for-tests";

// The later component's object is gone only after the world has stepped. The Ref then reads as
// null, whereas the raw pointer must not be used any more.
TEST(MMOServerInstance, TheFirstWinsAndALaterOneRemovesItsObject) {
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::GameObject* first = Engine::GameObject::Create(world, "Servers");
  auto* instance = first->AddComponent<MMOServerInstance>();
  Engine::GameObject* second = Engine::GameObject::Create(world, "MoreServers");
  const Engine::Ref<Engine::GameObject> secondRef(second);
  second->AddComponent<MMOServerInstance>();
  world.Step(1.0f / 30.0f);
  EXPECT_EQ(MMOServerInstance::Singleton(), instance);
  EXPECT_FALSE(first->IsDestroyed());
  EXPECT_FALSE(secondRef);
  // The managers nobody set are null.
  EXPECT_EQ(instance->GetMapSpawnNetworkManager(), nullptr);
  EXPECT_EQ(instance->GetMapNetworkManager(), nullptr);
  EXPECT_EQ(instance->GetChatNetworkManager(), nullptr);
  EXPECT_EQ(instance->GetDatabaseNetworkManager(), nullptr);
}

// A type unrelated to the real managers: the receiver needs no more from it than a useWebSocket
// field.
struct ManagerWithItsOwnSetting {
  bool useWebSocket = false;
};

// The choice reaches each manager's setting, again when it changes.
TEST(MMOServerInstance, PassesItsTransportChoiceToTheManagers) {
  ManagerWithItsOwnSetting own;
  const auto receiver = MMOServerInstance::TransportReceiver(&own);
  receiver(true);
  EXPECT_TRUE(own.useWebSocket);
  receiver(false);
  EXPECT_FALSE(own.useWebSocket);
  // With no manager the receiver is an empty function, which tests as false, so a caller can check
  // it before calling.
  EXPECT_FALSE(MMOServerInstance::TransportReceiver(static_cast<ManagerWithItsOwnSetting*>(nullptr)));

  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::GameObject* object = Engine::GameObject::Create(world, "Servers");
  auto* central = object->AddComponent<CentralNetworkManager>();
  auto* instance = object->AddComponent<MMOServerInstance>();
  // Set before the manager is handed over, so it is the setter that passes the choice on.
  instance->useWebSocket = true;
  instance->SetCentralNetworkManager(central);
  EXPECT_EQ(instance->GetCentralNetworkManager(), central);
  EXPECT_TRUE(central->useWebSocket);
  EXPECT_TRUE(central->tls.enabled);
  instance->useWebSocket = false;
  // Passes the changed choice to a manager that was set earlier, without setting it again.
  instance->PassTransportChoice();
  EXPECT_FALSE(central->useWebSocket);
}

TEST(DatabaseSettings, DefaultToNoAdministratorNoPasswordAndNoLanPort) {
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::GameObject* object = Engine::GameObject::Create(world, "Database");
  auto* mysql = object->AddComponent<MySQLDatabase>();
  auto* sqlite = object->AddComponent<SQLiteDatabase>();
  auto* manager = object->AddComponent<DatabaseNetworkManager>();
  EXPECT_NE(mysql->username, "root");
  EXPECT_TRUE(mysql->Password().empty());
  // MySQL's usual port.
  EXPECT_EQ(mysql->port, 3306);
  EXPECT_NE(manager->networkPort, 7770);
  // The loopback address, which other machines cannot reach.
  EXPECT_EQ(manager->networkAddress, "127.0.0.1");

  // The index follows this order: 0 is MySQL and 1 is SQLite.
  manager->databaseOptions = {Engine::Ref<BaseDatabase>(mysql), Engine::Ref<BaseDatabase>(sqlite)};
  EXPECT_TRUE(manager->SelectDatabaseOption(1));
  EXPECT_EQ(manager->database.Get(), sqlite);
  // With two options, 2 is one past the end. An index out of range returns false and leaves the
  // earlier selection in place.
  EXPECT_FALSE(manager->SelectDatabaseOption(2));
  EXPECT_FALSE(manager->SelectDatabaseOption(-1));
  EXPECT_EQ(manager->database.Get(), sqlite);
}

// Stands for the process environment, so the test never changes the real one. Only the password
// variable is answered: nullopt means it is not set, an empty string that it is set but empty.
EnvironmentLookup Environment(std::optional<std::string> password) {
  return [password](const std::string& name) -> std::optional<std::string> {
    if (name == MySQLDatabase::kPasswordVariable) return password;
    return std::nullopt;
  };
}

std::string PasswordFile(const TempFolder& folder, const std::string& name, mode_t mode) {
  const std::string path = (folder.Path() / name).string();
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // mode changes.
  std::ofstream(path) << kPassword << "\n";
  ::chmod(path.c_str(), mode);
  return path;
}

TEST(DatabaseSettings, ThePasswordComesFromAProtectedFileOrTheEnvironmentAndIsNeverLogged) {
  TempFolder folder;
  Engine::World world;
  Engine::World::Scope scope(world);
  auto* mysql = Engine::GameObject::Create(world, "Database")->AddComponent<MySQLDatabase>();
  // Opened before the first load, so that what the loads log is searched at the end too.
  Engine::LogCapture log;

  mysql->passwordFile = PasswordFile(folder, "own.pw", 0600);
  // LoadPassword returns an error text, so nullopt means it succeeded.
  EXPECT_EQ(mysql->LoadPassword(Environment(std::nullopt)), std::nullopt);
  EXPECT_EQ(mysql->Password(), kPassword);  // its first line, without the line end

  // The environment wins; an empty variable is no password.
  EXPECT_EQ(mysql->LoadPassword(Environment(std::string("from-env"))), std::nullopt);
  EXPECT_EQ(mysql->Password(), "from-env");
  // An empty variable falls back to the file, which is still set from the first load.
  EXPECT_EQ(mysql->LoadPassword(Environment(std::string())), std::nullopt);
  EXPECT_EQ(mysql->Password(), kPassword);

  // Readable by the group, by others, and by both. The file name carries the mode in decimal, so
  // 0640 gives shared-416.pw.
  for (const mode_t mode : {mode_t{0640}, mode_t{0604}, mode_t{0644}}) {
    mysql->passwordFile = PasswordFile(folder, "shared-" + std::to_string(mode) + ".pw", mode);
    const std::optional<std::string> error = mysql->LoadPassword(Environment(std::nullopt));
    ASSERT_TRUE(error.has_value()) << mode;
    EXPECT_NE(error->find("readable by its group or by others"), std::string::npos) << *error;
    // A refused file also clears the password loaded before it; on the first round that was the
    // one from own.pw.
    EXPECT_TRUE(mysql->Password().empty()) << mode;
    // Logged on purpose, so the search at the end covers the error texts as well.
    Engine::Log::Error(*error);
  }
  mysql->passwordFile = (folder.Path() / "missing.pw").string();
  const std::optional<std::string> missing = mysql->LoadPassword(Environment(std::nullopt));
  ASSERT_TRUE(missing.has_value());
  // The error names the file, so whoever runs the server can tell which path was tried.
  EXPECT_NE(missing->find("missing.pw"), std::string::npos) << *missing;
  Engine::Log::Error(*missing);

  // Goes through each captured entry, those of the loads as well as the errors logged above.
  for (const Engine::LogEntry& entry : log.Entries())
    EXPECT_EQ(entry.message.find(kPassword), std::string::npos) << entry.message;
}

}  // namespace
}  // namespace Varkendel::MMO
