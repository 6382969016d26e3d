#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "NetTestPeers.h"
#include "engine/net/NetMessageIds.h"
#include "support/RawNetPeer.h"

namespace Engine {
namespace {

using NetTest::Actor;
using NetTest::Peer;
using TestSupport::RawNetPeer;
namespace Ids = NetMessageIds;

struct FieldValue {
  uint32_t objectId = 0;
  uint32_t element = 0;
  int32_t value = 0;
  bool operator==(const FieldValue&) const = default;
};

// A server and one raw client that is ready, so the test reads every synced value the server
// sends, message by message.
class NetFieldSend : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.manager->StartServer());
    raw = TestSupport::RawClientOverLoopback(*server.manager);
    ASSERT_TRUE(Until([&] { return raw->Find(Ids::kWelcome) != nullptr; }));
    raw->Send(Ids::kClientReady, [](NetWriter& w) { w.WritePackedUInt(Ids::kProtocolVersion); });
    ASSERT_TRUE(Until([&] {
      const auto ids = server.manager->ConnectionIds();
      return !ids.empty() && server.manager->IsReady(ids.back());
    }));
  }
  void Round() {
    server.Step();
    raw->Poll();
  }
  bool Until(const std::function<bool()>& done, int maxRounds = 600) {
    for (int i = 0; i < maxRounds; ++i) {
      if (done()) return true;
      Round();
    }
    return done();
  }
  Actor* SpawnSeen() {
    Actor* actor = server.Spawn(kNoConnection);
    if (!actor) return nullptr;
    const uint32_t id = actor->ObjectId();
    Round();
    raw->messages.clear();
    return id != 0 ? actor : nullptr;
  }
  // The score values (element 0 of the actor's only behaviour) the client received, then forgets them.
  std::vector<FieldValue> TakeScores() {
    std::vector<FieldValue> out;
    for (const RawNetPeer::Message& m : raw->messages) {
      if (m.id != Ids::kSyncField) continue;
      NetReader r(m.payload);
      FieldValue v;
      v.objectId = r.ReadPackedUInt();
      EXPECT_EQ(r.ReadPackedUInt(), 0u);  // behaviour
      v.element = r.ReadPackedUInt();
      v.value = r.ReadInt32();
      out.push_back(v);
    }
    raw->messages.clear();
    return out;
  }

  Peer server{"Server"};
  std::unique_ptr<RawNetPeer> raw;
};

TEST_F(NetFieldSend, AChangedFieldReachesTheClientOnceAndAnUnchangedOneSendsNothing) {
  Actor* changed = SpawnSeen();
  Actor* idle = SpawnSeen();
  ASSERT_NE(changed, nullptr);
  ASSERT_NE(idle, nullptr);

  changed->score = 7;
  Round();
  EXPECT_EQ(TakeScores(), (std::vector<FieldValue>{{changed->ObjectId(), 0, 7}}));

  // Nothing changes for a second: nothing is sent, for either object.
  for (int i = 0; i < 60; ++i) Round();
  EXPECT_TRUE(TakeScores().empty());

  // Writing the value it already has is no change.
  changed->score = 7;
  for (int i = 0; i < 10; ++i) Round();
  EXPECT_TRUE(TakeScores().empty());

  idle->score = 3;
  Round();
  EXPECT_EQ(TakeScores(), (std::vector<FieldValue>{{idle->ObjectId(), 0, 3}}));
}

TEST_F(NetFieldSend, ChangesWithinTheSendIntervalArriveAsTheLastValueOnceTheIntervalIsOver) {
  Actor* actor = SpawnSeen();
  ASSERT_NE(actor, nullptr);
  actor->score.sendInterval = 0.5f;

  actor->score = 1;
  Round();
  EXPECT_EQ(TakeScores(), (std::vector<FieldValue>{{actor->ObjectId(), 0, 1}}));

  // Two more changes within the interval: held back, and only the last one goes, once.
  actor->score = 2;
  Round();
  actor->score = 3;
  Round();
  EXPECT_TRUE(TakeScores().empty());
  for (int i = 0; i < 40; ++i) Round();
  EXPECT_EQ(TakeScores(), (std::vector<FieldValue>{{actor->ObjectId(), 0, 3}}));
}

TEST_F(NetFieldSend, AnAlwaysSentFieldGoesAtEveryIntervalWithoutChanging) {
  Actor* actor = SpawnSeen();
  ASSERT_NE(actor, nullptr);
  actor->score.alwaysSync = true;
  actor->score.sendInterval = 0.25f;
  actor->score = 4;

  for (int i = 0; i < 60; ++i) Round();  // one second at 60 frames a second
  const std::vector<FieldValue> sent = TakeScores();
  EXPECT_GE(sent.size(), 4u);
  EXPECT_LE(sent.size(), 5u);
  for (const FieldValue& v : sent) EXPECT_EQ(v, (FieldValue{actor->ObjectId(), 0, 4}));
}

TEST_F(NetFieldSend, AnObjectDestroyedWithAChangePendingSendsNothingMore) {
  Actor* actor = SpawnSeen();
  ASSERT_NE(actor, nullptr);
  actor->score.sendInterval = 0.5f;
  const uint32_t id = actor->ObjectId();
  actor->score = 1;
  Round();
  actor->score = 2;  // waits for the interval
  server.manager->NetworkDestroy(*actor->Identity());
  for (int i = 0; i < 60; ++i) Round();
  EXPECT_EQ(TakeScores(), (std::vector<FieldValue>{{id, 0, 1}}));
}

}  // namespace
}  // namespace Engine
