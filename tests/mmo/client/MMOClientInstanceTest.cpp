/*
 * Drives a client instance through requests to a central server whose accounts, answers and
 * failures the tests set by hand. A request is made inside a Scope on the client world, then the
 * simulated clock is stepped until an answer or a time-out reaches the callback, which records it
 * in locals for the checks. The user id, token and selected character are static members of the
 * instance class, so they are read without an object and can be checked even inside callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/core/GameObject.h"
#include "mmo/client/MMOClientInstance.h"
#include "mmo/client/MmoAnswerCode.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "support/MmoClientWorlds.h"

namespace Varkendel::MMO {
namespace {

using Code = Engine::AckResponseCode;
using TestSupport::MmoClientWorlds;
using Types = MMOMessageTypes;

// What a callback reported. The count is needed beside the code because Default is also a real
// outcome: calls tells an answer that never came from one that came as Default, and shows a
// callback that ran twice.
struct Heard {
  int calls = 0;
  Code code = Code::Default;
};

// Builds a record with three different ids, so that two of them swapped on the way to the server
// would show in the stored copy. It sets no Id; a test that needs one sets it itself.
std::shared_ptr<PlayerCharacterData> Creating(const std::string& name) {
  auto record = std::make_shared<PlayerCharacterData>();
  record->SetCharacterName(name);
  record->SetEntityId(11);
  record->SetDataId(12);
  record->SetFactionId(13);
  return record;
}

// Starts each test with ann's account in place and the central connection up. The tests further
// down that need an unsecured connection, or none at first, build their own worlds instead.
class MMOClientInstanceTest : public ::testing::Test {
 protected:
  MmoClientWorlds worlds;

  void SetUp() override {
    worlds.central->accounts["ann"] = {"secret", "user-ann"};
    // A fatal failure in SetUp keeps gtest from running the test body, so no test starts without a
    // connection.
    ASSERT_TRUE(worlds.ConnectCentral());
  }

  // Holds the scope only while f makes its requests; it is released before the caller steps the
  // clock.
  template <class F>
  void OnClient(F&& f) {
    Engine::World::Scope scope(worlds.clientWorld);
    f(*worlds.instance);
  }

  // The callback writes to the local heard by reference, so the clock is settled before the
  // function returns.
  Heard Login(const std::string& name, const std::string& password) {
    Heard heard;
    OnClient([&](MMOClientInstance& client) {
      client.RequestUserLogin(name, password, [&heard](Code code, const ResponseUserLoginMessage&) {
        ++heard.calls;
        heard.code = code;
      });
    });
    worlds.Settle();
    return heard;
  }

  std::vector<std::string> ListNames() {
    std::vector<std::string> names;
    OnClient([&](MMOClientInstance& client) {
      client.RequestCharacters([&](Code code, const ResponseCharactersMessage& answer) {
        EXPECT_EQ(code, Code::Success);
        for (const auto& c : answer.characters) names.push_back(c->CharacterName());
      });
    });
    // An empty list must mean an empty answer and not a missing one, so the settling is checked
    // too. It is EXPECT because gtest's ASSERT macros return no value and cannot be used in a
    // function that returns a vector.
    EXPECT_TRUE(worlds.Settle());
    return names;
  }
};

TEST_F(MMOClientInstanceTest, RegistersLogsInManagesCharactersAndSelectsOneForTheMapServer) {
  Heard registered;
  OnClient([&](MMOClientInstance& client) {
    client.RequestUserRegister("bo", "pass", [&](Code code, const ResponseUserRegisterMessage&) {
      ++registered.calls;
      registered.code = code;
    });
  });
  ASSERT_TRUE(worlds.Settle());
  EXPECT_EQ(registered.calls, 1);
  EXPECT_EQ(registered.code, Code::Success);

  // The caller hears the answer before the instance remembers the user.
  std::string userSeenInCallback = "unset";
  OnClient([&](MMOClientInstance& client) {
    client.RequestUserLogin("bo", "pass", [&](Code code, const ResponseUserLoginMessage& answer) {
      EXPECT_EQ(code, Code::Success);
      EXPECT_EQ(answer.userId, "user-1");
      userSeenInCallback = MMOClientInstance::UserId;
    });
  });
  ASSERT_TRUE(worlds.Settle());
  EXPECT_EQ(userSeenInCallback, "");
  EXPECT_EQ(MMOClientInstance::UserId, "user-1");
  EXPECT_EQ(MMOClientInstance::AccessToken, "token-user-1");
  EXPECT_EQ(MMOClientInstance::SelectedCentralAddress, "127.0.0.1");
  EXPECT_EQ(MMOClientInstance::SelectedCentralPort, worlds.SecurePort());

  EXPECT_TRUE(ListNames().empty());
  for (const char* name : {"Hero", "Scout"}) {
    const auto record = Creating(name);
    OnClient([&](MMOClientInstance& client) {
      client.RequestCreateCharacter(*record, [](Code code, const ResponseCreateCharacterMessage& answer) {
        EXPECT_EQ(code, Code::Success);
        EXPECT_EQ(answer.error, ResponseCreateCharacterMessage::Error::None);
      });
    });
    ASSERT_TRUE(worlds.Settle());
  }
  EXPECT_EQ(ListNames(), (std::vector<std::string>{"Hero", "Scout"}));
  const auto& stored = worlds.central->characters["user-1"];
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0]->EntityId(), 11);
  EXPECT_EQ(stored[0]->DataId(), 12);
  EXPECT_EQ(stored[0]->FactionId(), 13);
  // Copied out before the deletion below, because stored refers to the server's own list and
  // Scout's place in it can change once Hero is gone.
  const std::string scoutId = stored[1]->Id();

  OnClient([&](MMOClientInstance& client) {
    client.RequestDeleteCharacter(
        stored[0]->Id(), [](Code code, const ResponseDeleteCharacterMessage&) { EXPECT_EQ(code, Code::Success); });
  });
  ASSERT_TRUE(worlds.Settle());
  EXPECT_EQ(ListNames(), (std::vector<std::string>{"Scout"}));

  int centralDrops = 0;
  Engine::DisconnectReason dropReason = Engine::DisconnectReason::None;
  int mapConnects = 0;
  worlds.instance->onCentralClientDisconnected.Add([&](Engine::DisconnectInfo info) {
    ++centralDrops;
    dropReason = info.reason;
  });
  worlds.instance->onMapClientConnected.Add([&] { ++mapConnects; });
  OnClient([&](MMOClientInstance& client) {
    client.RequestSelectCharacter(scoutId, [&](Code code, const ResponseSelectCharacterMessage& answer) {
      // ASSERT_EQ leaves the lambda only: after a failed answer StartMapClient is skipped and the
      // test goes on to wait for the map connection.
      ASSERT_EQ(code, Code::Success);
      EXPECT_EQ(MMOClientInstance::SelectCharacterId, "");  // remembered after the callback
      client.StartMapClient(answer.sceneName, answer.networkAddress, answer.networkPort);
    });
  });
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return worlds.mapClient->IsClientConnected(); }));
  EXPECT_EQ(MMOClientInstance::SelectCharacterId, scoutId);
  EXPECT_EQ(worlds.mapClient->onlineScene, "Meadow");
  EXPECT_EQ(mapConnects, 1);
  // Once on the map server only that connection stays; the stop is the client's own.
  EXPECT_FALSE(worlds.centralClient->IsClient());
  // The disconnect handler hears the client's own stop as well, and just once.
  EXPECT_EQ(centralDrops, 1);
  EXPECT_EQ(dropReason, Engine::DisconnectReason::DisconnectPeerCalled);
  // Dropping the central connection is not a logout: the user id outlives it.
  EXPECT_EQ(MMOClientInstance::UserId, "user-1");
}

TEST_F(MMOClientInstanceTest, ErrorsAndTimeOutsClearWhatTheyGovern) {
  ASSERT_EQ(Login("ann", "secret").code, Code::Success);
  ASSERT_EQ(MMOClientInstance::UserId, "user-ann");

  // A wrong password answers Error and forgets the earlier login.
  EXPECT_EQ(Login("ann", "wrong").code, Code::Error);
  EXPECT_EQ(MMOClientInstance::UserId, "");
  EXPECT_EQ(MMOClientInstance::AccessToken, "");

  // The failed attempt cleared the user, and the requests below act on the characters of user-ann.
  ASSERT_EQ(Login("ann", "secret").code, Code::Success);
  const auto hero = Creating("Hero");
  // Hero goes straight into the server's list, so the create request below repeats a taken name
  // and the select request has a known id to ask for.
  hero->SetId("c1");
  worlds.central->characters["user-ann"].push_back(hero);

  ResponseCreateCharacterMessage::Error createError{};
  OnClient([&](MMOClientInstance& client) {
    client.RequestCreateCharacter(*hero, [&](Code code, const ResponseCreateCharacterMessage& answer) {
      EXPECT_EQ(code, Code::Error);
      createError = answer.error;
    });
  });
  ASSERT_TRUE(worlds.Settle());
  EXPECT_EQ(createError, ResponseCreateCharacterMessage::Error::CharacterNameAlreadyExisted);

  worlds.central->mapReady = false;
  ResponseSelectCharacterMessage::Error selectError{};
  OnClient([&](MMOClientInstance& client) {
    client.RequestSelectCharacter("c1", [&](Code code, const ResponseSelectCharacterMessage& answer) {
      EXPECT_EQ(code, Code::Error);
      selectError = answer.error;
    });
  });
  ASSERT_TRUE(worlds.Settle());
  EXPECT_EQ(selectError, ResponseSelectCharacterMessage::Error::MapNotReady);
  EXPECT_EQ(MMOClientInstance::SelectCharacterId, "");

  // A logout that gets no answer times out and still forgets the user.
  worlds.central->unanswered = {Types::RequestUserLogout};
  Heard logout;
  OnClient([&](MMOClientInstance& client) {
    client.RequestUserLogout([&](Code code, const ResponseUserLogoutMessage&) {
      ++logout.calls;
      logout.code = code;
    });
  });
  // Four seconds is still short of the time-out, so the callback has heard nothing; Settle then
  // runs the clock on until the request gives up.
  worlds.clock.StepSeconds(4.0f);
  EXPECT_EQ(logout.calls, 0);
  ASSERT_TRUE(worlds.Settle());
  EXPECT_EQ(logout.calls, 1);
  EXPECT_EQ(logout.code, Code::Timeout);
  EXPECT_EQ(MMOClientInstance::UserId, "");
  // The time-out ends that one request and leaves the connection up.
  EXPECT_TRUE(worlds.centralClient->IsClientConnected());
}

// Only Success is success: Default, a time-out written on the wire and unknown codes reach the
// callback as Default, and a login without a user id logs nobody in.
TEST_F(MMOClientInstanceTest, AnswersWithoutAValidCodeOrUserIdAreFailures) {
  struct Case {
    uint8_t wireCode;
    Code heard;
  };
  // The password is right in each round, so the outcome hangs on the forced byte: 3 arrives as
  // Error, while 0, 2 and 7 all arrive as Default.
  for (const Case c : {Case{0, Code::Default}, Case{2, Code::Default}, Case{7, Code::Default}, Case{3, Code::Error}}) {
    worlds.central->forcedCode = c.wireCode;
    const Heard heard = Login("ann", "secret");
    // The cast makes the failure message show a number; a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(heard.calls, 1) << int(c.wireCode);
    EXPECT_EQ(heard.code, c.heard) << int(c.wireCode);
    EXPECT_NE(KindOfAnswer(heard.code), MmoAnswerKind::Success);
    EXPECT_EQ(MMOClientInstance::UserId, "") << int(c.wireCode);
  }

  // Otherwise the last forced code, 3, would answer the next login too.
  worlds.central->forcedCode.reset();
  worlds.central->accounts["ghost"] = {"pw", ""};
  // The callback still hears Success here, so the code alone does not prove that a user is logged
  // in; UserId has to be looked at as well.
  EXPECT_EQ(Login("ghost", "pw").code, Code::Success);
  EXPECT_EQ(MMOClientInstance::UserId, "");
  EXPECT_EQ(MMOClientInstance::AccessToken, "");
}

TEST_F(MMOClientInstanceTest, MalformedAnswerIsDroppedAndTheRequestTimesOut) {
  worlds.central->truncateAnswers = true;
  Heard heard;
  // Written out instead of calling Login, which settles at once and would hide the stretch in
  // which the cut answer has arrived but nothing is heard.
  OnClient([&](MMOClientInstance& client) {
    client.RequestUserLogin("ann", "secret", [&](Code code, const ResponseUserLoginMessage&) {
      ++heard.calls;
      heard.code = code;
    });
  });
  worlds.clock.StepFrames(10);
  EXPECT_EQ(heard.calls, 0);
  ASSERT_TRUE(worlds.Settle());
  EXPECT_EQ(heard.calls, 1);
  EXPECT_EQ(heard.code, Code::Timeout);
  EXPECT_TRUE(worlds.centralClient->IsClientConnected());
}

TEST(MMOClientInstancePlain, CredentialsAndTokensAreNotSentOverAConnectionThatIsNotSecure) {
  MmoClientWorlds worlds;
  worlds.central->accounts["ann"] = {"secret", "user-ann"};
  ASSERT_TRUE(worlds.ConnectCentral(false));
  ASSERT_FALSE(worlds.centralClient->IsClientConnectionSecure());
  // Four callbacks share this vector, so it shows the number and the order of the answers.
  // Comparing it before the clock is stepped proves that the refusals did not wait for the server.
  std::vector<Code> heard;
  {
    Engine::World::Scope scope(worlds.clientWorld);
    MMOClientInstance& client = *worlds.instance;
    client.RequestUserLogin("ann", "secret", [&](Code code, const auto&) { heard.push_back(code); });
    client.RequestUserRegister("bo", "pass", [&](Code code, const auto&) { heard.push_back(code); });
    client.RequestValidateAccessToken("user-ann", "token-user-ann",
                                      [&](Code code, const auto&) { heard.push_back(code); });
    client.RequestCharacters([&](Code code, const auto&) { heard.push_back(code); });
  }
  // The three refusals are heard at once; the list request goes out and is answered.
  EXPECT_EQ(heard, (std::vector<Code>{Code::Default, Code::Default, Code::Default}));
  ASSERT_TRUE(worlds.Settle());
  // The list request is the only one the server got, so the refusals came from the client itself
  // and neither the passwords nor the token went out.
  EXPECT_EQ(worlds.central->received, (std::vector<uint16_t>{Types::RequestCharacters}));
  // The earlier entries are all Default, so Error at the back can only be the answer to the list
  // request.
  EXPECT_EQ(heard.back(), Code::Error);  // not logged in
  EXPECT_EQ(MMOClientInstance::UserId, "");
}

TEST(MMOClientInstanceSingle, ASecondInstanceDestroysItselfAndTheFirstKeepsItsManagers) {
  MmoClientWorlds worlds;
  Engine::World::Scope scope(worlds.clientWorld);
  Engine::GameObject* second = Engine::GameObject::Create(worlds.clientWorld, "Second");
  second->AddComponent<MMOClientInstance>();
  // Gives the second instance a frame to go away before the singleton is read.
  worlds.clock.StepFrames(1);
  EXPECT_EQ(MMOClientInstance::Singleton(), worlds.instance);
  EXPECT_EQ(worlds.instance->CentralNetworkManagerRef(), worlds.centralClient);
  ASSERT_TRUE(worlds.ConnectCentral());
  int connects = 0;
  // Added after the first connection, so it counts the reconnection alone. A count of 0 would mean
  // that the first instance no longer hears its central manager, and 2 that it hears it twice.
  worlds.instance->onCentralClientConnected.Add([&] { ++connects; });
  worlds.instance->StopCentralClient();
  ASSERT_TRUE(worlds.ConnectCentral());
  EXPECT_EQ(connects, 1);
}

}  // namespace
}  // namespace Varkendel::MMO
