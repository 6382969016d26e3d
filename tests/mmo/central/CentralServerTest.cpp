/*
 * Runs a real central server in one World and drives it over loopback TLS from client managers in
 * other worlds, all within one process. A request only makes progress while the test clock steps
 * those worlds: a helper sends it with a Heard callback, Settle steps until nothing is pending,
 * and the helper returns what was heard. SetUp starts the server, so whatever it needs at start is
 * set in a fixture's constructor, and clients can be made only afterwards because they read its
 * port. The cases go from accounts, characters and map servers to forged or cut requests,
 * time-outs, WebSockets and 200 clients at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/central/CentralServer.h"
#include "mmo/client/CentralNetworkManager.h"
#include "mmo/client/MMOClientInstance.h"
#include "mmo/messages/AppServerRegisterHash.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/store/SqliteAccountStore.h"
#include "support/RealCentralWorld.h"
#include "support/TestCertificates.h"
#include "support/TestClock.h"

namespace Varkendel::MMO {
namespace {

using Code = Engine::AckResponseCode;
constexpr const char* kSecret = TestSupport::RealCentralWorld::kSecret;

// The real central server on 127.0.0.1 over TLS with a temporary SQLite file, and clients of
// the central-server manager trusting the test authority. One clock steps every world.
class CentralServerTest : public ::testing::Test {
 protected:
  // Must stay the first member: certificates, serverWorld, accountsNow and settings are references
  // into it and are bound in order of declaration. It is also destroyed last, after the client
  // worlds.
  TestSupport::RealCentralWorld central;
  TestSupport::TestCertificates& certificates = central.certificates;
  TestSupport::TestClock clock;
  Engine::World& serverWorld = central.world;
  // Held by pointer so that each World keeps its address when the vector grows; the clock and the
  // clients are given references to them.
  std::vector<std::unique_ptr<Engine::World>> clientWorlds;
  CentralServer* server = nullptr;
  SqliteAccountStore* store = nullptr;
  // The account service's time in seconds, separate from the clock that steps the worlds. A case
  // adds to it to pass a token's lifetime or a login window without stepping any frames.
  double& accountsNow = central.accountsNow;
  CentralServerSettings& settings = central.settings;

  // Set here and not in SetUp of a case, because the server is started with these settings before
  // the body runs.
  CentralServerTest() { settings.accounts.rules.maxCharactersPerUser = 3; }

  void SetUp() override {
    ASSERT_TRUE(central.Start());
    // Both are borrowed pointers into central and are null until Start has succeeded; the ASSERT
    // above stops a case from using them otherwise.
    server = central.server;
    store = central.store.get();
    clock.Add(serverWorld);
  }

  // A client in a world of its own, or (`world` given) beside others in that one.
  CentralNetworkManager* Client(bool secure = true, Engine::World* shared = nullptr) {
    if (!shared) {
      clientWorlds.push_back(std::make_unique<Engine::World>());
      clock.Add(*clientWorlds.back());
    }
    Engine::World& world = shared ? *shared : *clientWorlds.back();
    Engine::World::Scope scope(world);
    auto* client = Engine::GameObject::Create(world, "Client")->AddComponent<CentralNetworkManager>();
    client->networkAddress = "127.0.0.1";
    // The port is asked of the running server, so several test runs need not agree on a fixed
    // number.
    client->networkPort = server->ServerPort();
    client->tls.enabled = secure;
    client->tls.authorityFile = certificates.authorityFile;
    client->registerSecret = kSecret;
    EXPECT_TRUE(client->StartCentralClient());
    // Only a TLS client in a world of its own is waited for. A plain one is not expected to get
    // through to a TLS port, and clients in a shared world are started together, so their caller
    // waits for all of them at once.
    if (secure && !shared) {
      EXPECT_TRUE(clock.StepUntil([&] { return client->IsClientConnected(); }, 2000));
    }
    return client;
  }

  template <class TAnswer>
  struct Heard {
    // Counts answers, so a case can tell one answer from none or from two; code stays Default
    // until the first arrives.
    int calls = 0;
    Code code = Code::Default;
    TAnswer answer;
    // The lambda keeps a pointer to this object, so it must stay where it is until the answer is
    // in. The helpers return a copy only after Settle, when no call is outstanding.
    auto Callback() {
      return [this](Code c, const TAnswer& a) {
        ++calls;
        code = c;
        answer = a;
      };
    }
  };

  // False means that the bound was reached with a request still open. A request that times out on
  // the client counts as answered.
  bool Settle(CentralNetworkManager* client) {
    return clock.StepUntil([&] { return client->PendingRequestCount() == 0; }, 3000);
  }

  Heard<ResponseUserLoginMessage> Login(CentralNetworkManager* client, const std::string& name,
                                        const std::string& password) {
    Heard<ResponseUserLoginMessage> heard;
    client->RequestUserLogin(name, password, heard.Callback());
    EXPECT_TRUE(Settle(client));
    return heard;
  }

  Code Register(CentralNetworkManager* client, const std::string& name, const std::string& password) {
    Heard<ResponseUserRegisterMessage> heard;
    client->RequestUserRegister(name, password, heard.Callback());
    EXPECT_TRUE(Settle(client));
    return heard.code;
  }

  ResponseCreateCharacterMessage::Error Create(CentralNetworkManager* client, const std::string& name) {
    PlayerCharacterData record;
    record.SetCharacterName(name);
    record.SetEntityId(1);
    record.SetDataId(2);
    record.SetFactionId(3);
    Heard<ResponseCreateCharacterMessage> heard;
    client->RequestCreateCharacter(record, heard.Callback());
    EXPECT_TRUE(Settle(client));
    return heard.answer.error;
  }

  // The answer's code is not looked at: a refused request and a user without characters both give
  // an empty list. Pass names to get the character names in the same order as the ids.
  std::vector<std::string> ListIds(CentralNetworkManager* client, std::vector<std::string>* names = nullptr) {
    Heard<ResponseCharactersMessage> heard;
    client->RequestCharacters(heard.Callback());
    EXPECT_TRUE(Settle(client));
    std::vector<std::string> ids;
    for (const auto& c : heard.answer.characters) {
      ids.push_back(c->Id());
      if (names) names->push_back(c->CharacterName());
    }
    return ids;
  }

  Heard<ResponseSelectCharacterMessage> Select(CentralNetworkManager* client, const std::string& id) {
    Heard<ResponseSelectCharacterMessage> heard;
    client->RequestSelectCharacter(id, heard.Callback());
    EXPECT_TRUE(Settle(client));
    return heard;
  }

  ResponseAppServerRegisterMessage::Error RegisterMap(CentralNetworkManager* peer, const std::string& map,
                                                      int32_t port) {
    CentralServerPeerInfo info;
    info.peerType = CentralServerPeerType::MapServer;
    info.networkAddress = "127.0.0.1";
    info.networkPort = port;
    // For a map server, extra names the map it serves. The server hands that name back as
    // sceneName when a character on that map is selected.
    info.extra = map;
    Heard<ResponseAppServerRegisterMessage> heard;
    peer->RequestAppServerRegister(info, heard.Callback());
    EXPECT_TRUE(Settle(peer));
    return heard.answer.error;
  }
};

TEST_F(CentralServerTest, RegistersLogsInManagesCharactersAndSelectsOnARegisteredMapServer) {
  Engine::LogCapture log;
  CentralNetworkManager* client = Client();
  ASSERT_TRUE(client->IsClientConnectionSecure());
  EXPECT_EQ(Register(client, "ann", "correct horse"), Code::Success);
  EXPECT_EQ(Register(client, "ANN", "other"), Code::Error);  // taken, letter case aside

  const auto login = Login(client, "ann", "correct horse");
  ASSERT_EQ(login.code, Code::Success);
  ASSERT_FALSE(login.answer.userId.empty());
  ASSERT_EQ(login.answer.accessToken.size(), 64u);

  EXPECT_TRUE(ListIds(client).empty());
  EXPECT_EQ(Create(client, "Hero"), ResponseCreateCharacterMessage::Error::None);
  EXPECT_EQ(Create(client, "Scout"), ResponseCreateCharacterMessage::Error::None);
  EXPECT_EQ(Create(client, "hero"), ResponseCreateCharacterMessage::Error::CharacterNameAlreadyExisted);
  EXPECT_EQ(Create(client, "H"), ResponseCreateCharacterMessage::Error::TooShortCharacterName);
  EXPECT_EQ(Create(client, std::string(17, 'x')), ResponseCreateCharacterMessage::Error::TooLongCharacterName);
  std::vector<std::string> names;
  // The three refused creates must leave no trace, so exactly the two good ones are listed, in the
  // order they were made.
  const auto ids = ListIds(client, &names);
  ASSERT_EQ(names, (std::vector<std::string>{"Hero", "Scout"}));

  Heard<ResponseDeleteCharacterMessage> deleted;
  client->RequestDeleteCharacter(ids[0], deleted.Callback());
  ASSERT_TRUE(Settle(client));
  EXPECT_EQ(deleted.code, Code::Success);
  EXPECT_EQ(ListIds(client), (std::vector<std::string>{ids[1]}));

  // No map server for the character's map yet.
  const auto early = Select(client, ids[1]);
  EXPECT_EQ(early.code, Code::Error);
  EXPECT_EQ(early.answer.error, ResponseSelectCharacterMessage::Error::MapNotReady);

  CentralNetworkManager* map = Client();
  EXPECT_EQ(RegisterMap(map, "Meadow", 7001), ResponseAppServerRegisterMessage::Error::None);
  // This character was deleted above. A map server is ready now, so the refusal can only come from
  // the character itself.
  EXPECT_EQ(Select(client, ids[0]).answer.error, ResponseSelectCharacterMessage::Error::InvalidCharacterData);
  const auto selected = Select(client, ids[1]);
  ASSERT_EQ(selected.code, Code::Success);
  EXPECT_EQ(selected.answer.sceneName, "Meadow");
  EXPECT_EQ(selected.answer.networkAddress, "127.0.0.1");
  EXPECT_EQ(selected.answer.networkPort, 7001);

  // Another user cannot reach the first one's character.
  CentralNetworkManager* other = Client();
  EXPECT_EQ(Register(other, "bo", "password"), Code::Success);
  ASSERT_EQ(Login(other, "bo", "password").code, Code::Success);
  // The same error as for a deleted character, so the answer does not tell this user that the id
  // exists.
  EXPECT_EQ(Select(other, ids[1]).answer.error, ResponseSelectCharacterMessage::Error::InvalidCharacterData);
  Heard<ResponseDeleteCharacterMessage> stolen;
  other->RequestDeleteCharacter(ids[1], stolen.Callback());
  ASSERT_TRUE(Settle(other));
  EXPECT_EQ(stolen.code, Code::Error);
  EXPECT_EQ(store->ListCharacters(login.answer.userId).size(), 1u);

  // The capture was opened before the first request, so registration, login and selection are all
  // covered, on the server's side and the clients' alike.
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find("correct horse"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find(login.answer.accessToken), std::string::npos) << entry.message;
  }
}

TEST_F(CentralServerTest, RefusesWrongPasswordsPlainConnectionsAndRevokedTokens) {
  CentralNetworkManager* client = Client();
  ASSERT_EQ(Register(client, "ann", "correct horse"), Code::Success);
  const auto wrong = Login(client, "ann", "wrong horse");
  EXPECT_EQ(wrong.code, Code::Error);
  EXPECT_EQ(wrong.answer.error, ResponseUserLoginMessage::Error::InvalidUsernameOrPassword);
  // After a failed login the connection belongs to no user, so there is nothing to list.
  EXPECT_EQ(ListIds(client).size(), 0u);

  const auto login = Login(client, "ann", "correct horse");
  ASSERT_EQ(login.code, Code::Success);
  // Checked from a second connection that never logged in: a token has to hold by itself and not
  // by the connection it was issued on.
  CentralNetworkManager* second = Client();
  Heard<ResponseValidateAccessTokenMessage> valid;
  second->RequestValidateAccessToken(login.answer.userId, login.answer.accessToken, valid.Callback());
  ASSERT_TRUE(Settle(second));
  EXPECT_EQ(valid.code, Code::Success);

  Heard<ResponseUserLogoutMessage> out;
  client->RequestUserLogout(out.Callback());
  ASSERT_TRUE(Settle(client));
  Heard<ResponseValidateAccessTokenMessage> revoked;
  second->RequestValidateAccessToken(login.answer.userId, login.answer.accessToken, revoked.Callback());
  ASSERT_TRUE(Settle(second));
  EXPECT_EQ(revoked.answer.error, ResponseValidateAccessTokenMessage::Error::InvalidAccessToken);

  // A plain-text client of the TLS port never gets to log in: the client refuses to send it, and
  // the server speaks nothing else.
  CentralNetworkManager* plain = Client(false);
  EXPECT_FALSE(plain->IsClientConnectionSecure());
  const auto refused = Login(plain, "ann", "correct horse");
  // The caller still gets its callback, once, so a refusal on the client's own side does not leave
  // it waiting.
  EXPECT_EQ(refused.calls, 1);
  EXPECT_NE(refused.code, Code::Success);
  EXPECT_TRUE(refused.answer.accessToken.empty());
}

TEST_F(CentralServerTest, RefusesForgedRegistrations) {
  CentralNetworkManager* peer = Client();
  using E = ResponseAppServerRegisterMessage::Error;
  // The client signs with whatever registerSecret holds when the request is made, so changing it
  // between two calls is enough to try a wrong and a right signature on one connection.
  peer->registerSecret = "not the deployment's";
  EXPECT_EQ(RegisterMap(peer, "Meadow", 7001), E::InvalidHash);
  peer->registerSecret = kSecret;
  EXPECT_EQ(RegisterMap(peer, "Meadow", 7001), E::None);
  EXPECT_EQ(server->Registry()->Count(), 1u);

  // Out of the window, and a replay of a signature already seen (checked on the registry).
  AppServerRegistry registry(kSecret, 60000, [] { return 1000000; });
  RequestAppServerRegisterMessage request;
  request.peerInfo = {0, CentralServerPeerType::MapServer, "127.0.0.1", 7002, "Dunes"};
  // The signature is made for this very time and is correct; only the age of 61000 against the
  // window of 60000 can be the reason to refuse.
  request.time = 1000000 - 61000;
  request.hash = AppServerRegisterHmac(kSecret, request.peerInfo, request.time);
  EXPECT_EQ(registry.Register(9, request), E::InvalidHash);
  request.time = 1000000 - 1000;
  request.hash = AppServerRegisterHmac(kSecret, request.peerInfo, request.time);
  EXPECT_EQ(registry.Register(9, request), E::None);
  // The time is still inside the window and the signature still correct, so the registry must
  // remember what it has accepted. Coming from connection 10 makes no difference.
  EXPECT_EQ(registry.Register(10, request), E::InvalidHash);  // replayed
  // The hash was made for port 7002 and is kept, so the address details must be part of what is
  // signed.
  request.peerInfo.networkPort = 7003;                        // changed after signing
  EXPECT_EQ(registry.Register(10, request), E::InvalidHash);
  request.hash.clear();
  EXPECT_EQ(registry.Register(10, request), E::InvalidHash);
  // This hash is built from the peer type and the time without any secret, so anyone could compute
  // it.
  request.hash = AppServerRegisterHash(request.peerInfo.peerType, request.time);  // the unsigned form
  EXPECT_EQ(registry.Register(10, request), E::InvalidHash);
}

// Map spawners all register with an empty extra: each is kept under the address it serves at,
// found in the order of their connections, and one that registers again from a new connection
// replaces its old entry.
TEST_F(CentralServerTest, KeepsEveryMapSpawnerOnceByItsAddress) {
  int32_t now = 1000000;
  AppServerRegistry registry(kSecret, 60000, [&now] { return now; });
  const auto registerSpawner = [&](int64_t connection, int32_t port) {
    RequestAppServerRegisterMessage request;
    request.peerInfo = {0, CentralServerPeerType::MapSpawnServer, "127.0.0.1", port, ""};
    // Moves the clock on by one for each registration. The same spawner signing the same time
    // twice would give the same signature, which the registry refuses as a replay.
    request.time = ++now;
    request.hash = AppServerRegisterHmac(kSecret, request.peerInfo, request.time);
    return registry.Register(connection, request);
  };
  using E = ResponseAppServerRegisterMessage::Error;
  ASSERT_EQ(registerSpawner(7, 6011), E::None);
  ASSERT_EQ(registerSpawner(4, 6010), E::None);
  const auto ports = [&] {
    std::vector<int32_t> found;
    for (const CentralServerPeerInfo& peer : registry.FindAll(CentralServerPeerType::MapSpawnServer, ""))
      found.push_back(peer.networkPort);
    return found;
  };
  // Connection 4 serves 6010 and connection 7 serves 6011, so 6010 comes first although it
  // registered second. Once 6010 returns on connection 9, the order by connection is 7, 9 and the
  // ports turn round.
  EXPECT_EQ(ports(), (std::vector<int32_t>{6010, 6011}));
  // With several matches, Find gives the one on the lowest connection, the first that FindAll
  // lists.
  EXPECT_EQ(registry.Find(CentralServerPeerType::MapSpawnServer, "")->connectionId, 4);
  // The spawner on 6010 reconnected: one entry, on its new connection, now the later one.
  ASSERT_EQ(registerSpawner(9, 6010), E::None);
  EXPECT_EQ(ports(), (std::vector<int32_t>{6011, 6010}));
  registry.Remove(4);  // its old connection's drop, seen late, removes nothing
  EXPECT_EQ(ports(), (std::vector<int32_t>{6011, 6010}));
  registry.Remove(7);
  EXPECT_EQ(ports(), (std::vector<int32_t>{6010}));
}

TEST_F(CentralServerTest, TokensExpireAndLoginsAreLimited) {
  CentralNetworkManager* client = Client();
  ASSERT_EQ(Register(client, "ann", "correct horse"), Code::Success);
  const auto login = Login(client, "ann", "correct horse");
  ASSERT_EQ(login.code, Code::Success);

  // Asks again about the one token from the first login, on whichever connection is given.
  const auto validate = [&](CentralNetworkManager* on) {
    Heard<ResponseValidateAccessTokenMessage> heard;
    on->RequestValidateAccessToken(login.answer.userId, login.answer.accessToken, heard.Callback());
    EXPECT_TRUE(Settle(on));
    return heard.code;
  };
  CentralNetworkManager* second = Client();
  EXPECT_EQ(validate(second), Code::Success);
  // One second past the lifetime. Moving the account time leaves the connections alone, since no
  // network time-out runs on it.
  accountsNow += static_cast<double>(settings.accounts.tokenLifetimeSeconds) + 1;
  EXPECT_EQ(validate(second), Code::Error);

  Heard<ResponseUserLogoutMessage> out;
  client->RequestUserLogout(out.Callback());
  ASSERT_TRUE(Settle(client));

  // Past the limit even the right password is refused, as a wrong one, until the window passes.
  const int32_t limit = settings.accounts.limiter.maxAttempts;
  // Uses up the attempts on ann with wrong passwords, reading the limit from the settings so that
  // the case follows a change there.
  for (int32_t i = 0; i < limit; ++i) EXPECT_EQ(Login(second, "ann", "guess").code, Code::Error);
  const auto limited = Login(second, "ann", "correct horse");
  EXPECT_EQ(limited.code, Code::Error);
  // The account service itself has a separate result for too many attempts; the client is shown
  // the one for a wrong password, so it cannot tell that the limit was reached.
  EXPECT_EQ(limited.answer.error, ResponseUserLoginMessage::Error::InvalidUsernameOrPassword);
  accountsNow += settings.accounts.limiter.windowSeconds + 1;
  EXPECT_EQ(Login(second, "ann", "correct horse").code, Code::Success);
}

TEST_F(CentralServerTest, DropsMalformedRequestsAndStaysUp) {
  Engine::LogCapture log;
  CentralNetworkManager* client = Client();
  // Cut requests: a login with a text count past the bytes, a create cut in its ids, a
  // registration with no hash.
  const std::vector<std::pair<uint16_t, std::vector<uint8_t>>> cut = {
      {MMOMessageTypes::RequestUserLogin, {1, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0}},
      {MMOMessageTypes::RequestCreateCharacter, {2, 0, 0, 0, 0, 1, 0, 0, 0, 'x', 7}},
      {MMOMessageTypes::RequestAppServerRegister, {3, 0, 0, 0, 0, 1}},
  };
  // Sent as raw bytes, past the Request methods, so the client has no pending request to wait for.
  // A fixed 10 frames gives the server time to read each one before the next.
  for (const auto& [id, bytes] : cut) {
    client->ClientSendMessage(id, Engine::Delivery::ReliableOrdered, [&bytes](Engine::NetWriter& writer) {
      for (uint8_t b : bytes) writer.WriteByte(b);
    });
    clock.StepFrames(10);
  }
  EXPECT_TRUE(server->IsServer());
  EXPECT_EQ(server->Registry()->Count(), 0u);
  // The same connection goes on to register normally: a request that cannot be read is dropped by
  // itself, without taking the connection or the server with it.
  ASSERT_TRUE(client->IsClientConnected());
  EXPECT_EQ(Register(client, "ann", "correct horse"), Code::Success);
  EXPECT_FALSE(log.AtLeast(Engine::LogLevel::Warning).empty());
}

TEST_F(CentralServerTest, ARequestTheServerDoesNotAnswerTimesOut) {
  CentralNetworkManager* client = Client();
  ASSERT_EQ(Register(client, "ann", "correct horse"), Code::Success);
  Heard<ResponseCharactersMessage> heard;
  client->RequestCharacters(heard.Callback());
  // Only the client's world runs: the server never reads the request. The default time-out is
  // 30 seconds; the loop runs at most 50.
  for (int frame = 0; frame < 500 && heard.calls == 0; ++frame) {
    // Steps this world directly instead of through the clock, which would run the server as well.
    // At 0.1 seconds a frame the time-out falls at about frame 300 of the 500.
    Engine::World::Scope scope(*clientWorlds.back());
    clientWorlds.back()->Step(0.1f);
  }
  EXPECT_EQ(heard.calls, 1);
  EXPECT_EQ(heard.code, Code::Timeout);
}

// Many clients at once: each registers, logs in, creates a character and selects it; every one
// is answered once and stored once.
// The central server listening with WebSockets over its TLS, and the client's instance set to
// use them: the instance hands the choice to its central manager, which registers, logs in and
// selects over it as it does over TLS's own framing.
class CentralServerWebSocketTest : public CentralServerTest {
 protected:
  // The constructor runs before SetUp starts the server, so it begins to listen with WebSockets
  // already chosen.
  CentralServerWebSocketTest() { central.useWebSocket = true; }
};

TEST_F(CentralServerWebSocketTest, AClientSetToUseWebSocketsLogsInOverThem) {
  // UserId and AccessToken are static and outlast this case, so they are cleared before it, for a
  // known start, and after it, for the cases that follow.
  MMOClientInstance::ClearClientData();
  clientWorlds.push_back(std::make_unique<Engine::World>());
  Engine::World& world = *clientWorlds.back();
  clock.Add(world);
  CentralNetworkManager* client = nullptr;
  MMOClientInstance* instance = nullptr;
  {
    Engine::World::Scope scope(world);
    Engine::GameObject* root = Engine::GameObject::Create(world, "MmoClient");
    // Kept inactive while the components are added and set up, so that both are complete when the
    // object is activated. The check after SetActive(true) shows that the choice of WebSockets has
    // reached the manager before the connection starts.
    root->SetActive(false);
    client = root->AddComponent<CentralNetworkManager>();
    client->tls = central.ClientTls();
    instance = root->AddComponent<MMOClientInstance>();
    instance->centralNetworkManager = client;
    instance->useWebSocket = true;
    root->SetActive(true);
    EXPECT_TRUE(client->useWebSocket);
    instance->StartCentralClient("127.0.0.1", server->ServerPort());
  }
  ASSERT_TRUE(clock.StepUntil([&] { return client->IsClientConnected(); }, 2000));
  EXPECT_TRUE(client->IsClientConnectionSecure());
  ASSERT_EQ(Register(client, "ann", "correct horse"), Code::Success);
  Heard<ResponseUserLoginMessage> login;
  {
    Engine::World::Scope scope(world);
    // Goes through the instance and not the manager, because the static UserId and AccessToken
    // checked below belong to the instance. The later requests can use the manager directly, as
    // both share one connection.
    instance->RequestUserLogin("ann", "correct horse", login.Callback());
  }
  ASSERT_TRUE(Settle(client));
  ASSERT_EQ(login.code, Code::Success);
  EXPECT_FALSE(MMOClientInstance::UserId.empty());
  EXPECT_FALSE(MMOClientInstance::AccessToken.empty());
  ASSERT_EQ(Create(client, "Scout"), ResponseCreateCharacterMessage::Error::None);
  EXPECT_EQ(ListIds(client).size(), 1u);
  MMOClientInstance::ClearClientData();
}

class CentralServerLoadTest : public CentralServerTest {
 protected:
  CentralServerLoadTest() {
    settings.accounts.limiter.maxAttempts = 10000;
    settings.accounts.hashThreads = 2;
  }
};

TEST_F(CentralServerLoadTest, TwoHundredClientsLogInAndSelect) {
  constexpr int kClients = 200;
  // At 0 these two do not hold back 200 connections from one address, and the waiting room gets a
  // place for each client. They are set on the running server, before the first client connects.
  server->maxWaitingPerAddress = 0;
  server->maxConnectsPerMinute = 0;
  server->waitingRoomSlots = kClients;
  CentralNetworkManager* map = Client();
  ASSERT_EQ(RegisterMap(map, "Meadow", 7001), ResponseAppServerRegisterMessage::Error::None);

  // One world for all 200 clients, so a step of the clock runs them together. Client returns
  // without waiting when given a world, which lets their connections overlap.
  clientWorlds.push_back(std::make_unique<Engine::World>());
  Engine::World& world = *clientWorlds.back();
  clock.Add(world);
  std::vector<CentralNetworkManager*> clients;
  for (int i = 0; i < kClients; ++i) clients.push_back(Client(true, &world));
  // Steps until the condition holds for every client at the same moment; false means that the
  // bound was reached first.
  const auto all = [&](const std::function<bool(CentralNetworkManager*)>& done) {
    return clock.StepUntil(
        [&] {
          for (CentralNetworkManager* c : clients)
            if (!done(c)) return false;
          return true;
        },
        3000);
  };
  ASSERT_TRUE(all([](CentralNetworkManager* c) { return c->IsClientConnected(); }));

  // A score for each client: 1 for a right answer, 100 for a wrong one. Register, login, create
  // and list give 4 in all. One failure makes 103 and a second answer to any request makes 5, so a
  // fault cannot cancel out; selection is scored apart and must give 1.
  std::vector<int> answers(kClients, 0);
  std::vector<int> selected(kClients, 0);
  const auto settled = [](CentralNetworkManager* c) { return c->PendingRequestCount() == 0; };
  Engine::World::Scope scope(world);
  for (int i = 0; i < kClients; ++i)
    clients[i]->RequestUserRegister("user" + std::to_string(i), "password" + std::to_string(i),
                                    [&answers, i](Code code, const ResponseUserRegisterMessage&) {
                                      answers[i] += code == Code::Success ? 1 : 100;
                                    });
  // Each stage waits for all clients, because the next one needs its result: an account to log in
  // to, a login to create with, a character to list.
  ASSERT_TRUE(all(settled));
  for (int i = 0; i < kClients; ++i)
    clients[i]->RequestUserLogin("user" + std::to_string(i), "password" + std::to_string(i),
                                 [&answers, i](Code code, const ResponseUserLoginMessage& a) {
                                   answers[i] += code == Code::Success && !a.userId.empty() ? 1 : 100;
                                 });
  ASSERT_TRUE(all(settled));
  for (int i = 0; i < kClients; ++i) {
    PlayerCharacterData record;
    record.SetCharacterName("Hero" + std::to_string(i));
    clients[i]->RequestCreateCharacter(record, [&answers, i](Code code, const ResponseCreateCharacterMessage&) {
      answers[i] += code == Code::Success ? 1 : 100;
    });
  }
  ASSERT_TRUE(all(settled));
  for (int i = 0; i < kClients; ++i)
    clients[i]->RequestCharacters([&, i](Code code, const ResponseCharactersMessage& a) {
      answers[i] += code == Code::Success && a.characters.size() == 1 ? 1 : 100;
      // Without exactly one character nothing is selected, and this client's selected count stays
      // 0 and fails the check at the end.
      if (a.characters.size() != 1) return;
      // Sent from inside the list's callback, so the client has a request pending again before the
      // wait looks at it, and one wait covers both answers.
      clients[i]->RequestSelectCharacter(a.characters[0]->Id(),
                                         [&selected, i](Code c, const ResponseSelectCharacterMessage& s) {
                                           // The port must be the one the map server registered,
                                           // so a success that names another server is scored as
                                           // wrong.
                                           selected[i] += c == Code::Success && s.networkPort == 7001 ? 1 : 100;
                                         });
    });
  ASSERT_TRUE(all(settled));
  for (int i = 0; i < kClients; ++i) {
    EXPECT_EQ(answers[i], 4) << "client " << i;
    EXPECT_EQ(selected[i], 1) << "client " << i;
  }
  for (int i = 0; i < kClients; ++i) {
    // Reads the store directly: the answers alone would not show a character saved twice or under
    // another user.
    const auto user = store->FindUserByName("user" + std::to_string(i));
    ASSERT_TRUE(user);
    EXPECT_EQ(store->ListCharacters(user->userId).size(), 1u);
  }
}

}  // namespace
}  // namespace Varkendel::MMO
