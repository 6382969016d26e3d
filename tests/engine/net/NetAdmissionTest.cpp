#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "NetTestPeers.h"
#include "engine/net/NetMessageIds.h"
#include "support/RawNetPeer.h"

namespace Engine {
namespace {

using NetTest::Peer;
using TestSupport::RawNetPeer;
namespace Ids = NetMessageIds;

RefusalCode RefusalOf(const RawNetPeer& raw) {
  const RawNetPeer::Message* m = raw.Find(Ids::kRefused);
  if (!m) return RefusalCode::None;
  NetReader r(m->payload);
  return static_cast<RefusalCode>(r.ReadByte());
}

// A server on 127.0.0.1 with hostile peers served over in-process pairs, each seen as coming from
// the address the test names, and real clients joining over ENet. The server's clock is stepped
// by hand, `dt` seconds a round.
class NetAdmission : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.manager->StartServer()); }

  RawNetPeer* Hostile(const std::string& address) {
    hostile.push_back(TestSupport::RawClientOverLoopback(*server.manager, address));
    return hostile.back().get();
  }
  bool Join(Peer& client) {
    clients.push_back(&client);
    return client.manager->StartClient("127.0.0.1", server.manager->ServerPort());
  }
  void Round(float dt) {
    server.Step(dt);
    for (auto& raw : hostile) raw->Poll();
    for (Peer* c : clients) c->Step();
  }
  bool Ready(Peer& client) const {
    return client.manager->IsClientConnected() && server.manager->IsReady(client.manager->ClientConnectionId());
  }

  Peer server{"Server"};
  std::vector<std::unique_ptr<RawNetPeer>> hostile;
  std::vector<Peer*> clients;
};

// Ten peers that never say ready and connect again as soon as they are dropped: their address
// keeps its deadline, its connects per minute are capped, and a real client that joins meanwhile
// is ready within the deadline and keeps its slot.
TEST_F(NetAdmission, IdlePeersThatReconnectAtOnceNeitherRenewTheirDeadlineNorHoldARealClientOut) {
  const std::string address = "198.51.100.7";
  for (int i = 0; i < 10; ++i) Hostile(address);
  std::vector<double> welcomedAt(hostile.size(), -1);  // of each peer's current connection
  std::vector<double> heldFor;                         // how long each welcomed connection lasted
  Peer player{"Player"};
  double joinedAt = -1, readyAt = -1, now = 0;
  int32_t mostHeld = 0;
  const float dt = 0.05f;
  for (int round = 0; round < 40 / dt; ++round) {  // 40 s of the server's clock
    Round(dt);
    now += dt;
    int32_t held = 0;
    for (size_t i = 0; i < hostile.size(); ++i) {
      RawNetPeer& raw = *hostile[i];
      if (welcomedAt[i] < 0 && raw.Find(Ids::kWelcome)) welcomedAt[i] = now;
      if (raw.disconnected) {
        if (welcomedAt[i] >= 0) heldFor.push_back(now - welcomedAt[i]);
        welcomedAt[i] = -1;
        hostile[i] = TestSupport::RawClientOverLoopback(*server.manager, address);  // at once
      } else if (welcomedAt[i] >= 0) {
        ++held;
      }
    }
    mostHeld = std::max(mostHeld, held);
    if (round == static_cast<int>(20 / dt)) {
      ASSERT_TRUE(Join(player));
      joinedAt = now;
    }
    if (joinedAt >= 0 && readyAt < 0 && Ready(player)) readyAt = now;
  }
  ASSERT_GE(readyAt, 0) << "the real client never got in";
  EXPECT_LT(readyAt - joinedAt, server.manager->readyTimeoutSeconds);
  EXPECT_TRUE(Ready(player)) << "and kept its slot";
  EXPECT_LE(mostHeld, server.manager->maxWaitingPerAddress);
  // Each refused attempt counts toward the address's connects per minute, so after the first two
  // waited out their deadline the address is let in no more within the minute.
  EXPECT_EQ(heldFor.size(), 2u);
  for (double held : heldFor) EXPECT_NEAR(held, server.manager->readyTimeoutSeconds, 0.2);
  EXPECT_TRUE(std::all_of(welcomedAt.begin(), welcomedAt.end(), [](double t) { return t < 0; }));
}

// The deadline belongs to the address: a connection that comes back at once after its deadline
// passed gets a short grace, not a new deadline; one that stayed away as long as a deadline, or
// whose address said ready, starts afresh. Attempts past the rate are refused.
TEST(ConnectAdmissionRules, TheDeadlineIsTheAddresssAndReconnectingDoesNotRenewIt) {
  ConnectAdmission admission;
  ConnectAdmission::Limits limits;  // 2 waiting, 20 a minute, 5 s
  const std::string a = "192.0.2.10";
  ASSERT_EQ(admission.OnConnect(a, 0, 0.0, limits), ConnectAdmission::Verdict::Admit);
  EXPECT_DOUBLE_EQ(admission.DeadlineOf(a, 0.0, limits), 5.0);
  admission.OnGone(a, 5.0);  // dropped at its deadline
  ASSERT_EQ(admission.OnConnect(a, 0, 5.1, limits), ConnectAdmission::Verdict::Admit);
  EXPECT_DOUBLE_EQ(admission.DeadlineOf(a, 5.1, limits), 5.1 + ConnectAdmission::kReconnectGraceSeconds);
  admission.OnGone(a, 6.1);
  ASSERT_EQ(admission.OnConnect(a, 0, 11.2, limits), ConnectAdmission::Verdict::Admit);  // away for 5 s
  EXPECT_DOUBLE_EQ(admission.DeadlineOf(a, 11.2, limits), 16.2);
  admission.OnReady(a);
  ASSERT_EQ(admission.OnConnect(a, 0, 12.0, limits), ConnectAdmission::Verdict::Admit);
  EXPECT_DOUBLE_EQ(admission.DeadlineOf(a, 12.0, limits), 17.0) << "a ready client's address starts afresh";
  EXPECT_EQ(admission.OnConnect(a, 2, 12.0, limits), ConnectAdmission::Verdict::TooManyWaiting);
  for (int i = 5; i < 20; ++i) admission.OnConnect(a, 0, 12.0, limits);
  EXPECT_EQ(admission.OnConnect(a, 0, 13.0, limits), ConnectAdmission::Verdict::TooManyConnects);
  EXPECT_EQ(admission.OnConnect(a, 0, 73.5, limits), ConnectAdmission::Verdict::Admit) << "a minute later";
  EXPECT_EQ(admission.OnConnect("", 99, 74.0, limits), ConnectAdmission::Verdict::Admit) << "no address, no limit";
}

// 300 connections at once from one address, again as each is turned away, while a real client
// joins: the flood holds at most its address's share, the real client is ready within the
// deadline.
TEST_F(NetAdmission, AFloodOf300ConnectionsLeavesARealClientItsSlot) {
  const std::string address = "203.0.113.9";
  for (int i = 0; i < 300; ++i) Hostile(address);
  Peer player{"Player"};
  ASSERT_TRUE(Join(player));
  int32_t refusedForAddress = 0;
  double readyAt = -1, now = 0;
  const float dt = 1.0f / 60.0f;
  for (int round = 0; round < 10 * 60; ++round) {  // 10 s of the server's clock
    Round(dt);
    now += dt;
    for (auto& raw : hostile) {
      if (!raw->disconnected) continue;
      if (RefusalOf(*raw) == RefusalCode::AddressLimit) ++refusedForAddress;
      raw = TestSupport::RawClientOverLoopback(*server.manager, address);
    }
    EXPECT_LE(static_cast<int32_t>(server.manager->ConnectionIds().size()),
              server.manager->maxConnections + server.manager->waitingRoomSlots);
    if (readyAt < 0 && Ready(player)) readyAt = now;
  }
  ASSERT_GE(readyAt, 0) << "the real client never got in";
  EXPECT_LT(readyAt, server.manager->readyTimeoutSeconds);
  EXPECT_TRUE(Ready(player));
  EXPECT_GE(refusedForAddress, 298);
}

// 300 peers, each from an address of its own so that no one address's limits hold them, connect
// at once and again as soon as they are dropped, never saying ready; a real client joins while
// the flood runs at full speed. The flood holds no more than the slots and the waiting room; each
// address keeps the deadline it had, so a room made full drops the flood's old connections
// before the newcomer's, and the real client is ready within the deadline and keeps its slot.
TEST_F(NetAdmission, AFloodFrom300AddressesLeavesARealClientItsSlot) {
  const auto address = [](int i) { return "198.18." + std::to_string(i / 250) + "." + std::to_string(1 + i % 250); };
  for (int i = 0; i < 300; ++i) Hostile(address(i));
  Peer player{"Player"};
  double joinedAt = -1, readyAt = -1, now = 0;
  int32_t reconnects = 0;
  const float dt = 1.0f / 60.0f;
  for (int round = 0; round < 10 * 60; ++round) {  // 10 s of the server's clock
    Round(dt);
    now += dt;
    for (size_t i = 0; i < hostile.size(); ++i) {
      if (!hostile[i]->disconnected) continue;
      hostile[i] = TestSupport::RawClientOverLoopback(*server.manager, address(static_cast<int>(i)));
      ++reconnects;
    }
    EXPECT_LE(static_cast<int32_t>(server.manager->ConnectionIds().size()),
              server.manager->maxConnections + server.manager->waitingRoomSlots);
    if (round == 3) {
      ASSERT_TRUE(Join(player));
      joinedAt = now;
    }
    if (joinedAt >= 0 && readyAt < 0 && Ready(player)) readyAt = now;
  }
  ASSERT_GE(readyAt, 0) << "the real client never got in (" << reconnects << " reconnects)";
  EXPECT_LT(readyAt - joinedAt, server.manager->readyTimeoutSeconds);
  EXPECT_TRUE(Ready(player)) << "and kept its slot";
  EXPECT_GT(reconnects, 100 * 300) << "the flood went on all along";
}

// With every slot and the waiting room taken, a new connection drops the one that has waited
// longest without saying ready; a ready client keeps its slot before any that is not, and one
// more ready client than there are slots hears that the server is full.
TEST_F(NetAdmission, AReadyClientGetsASlotBeforeOnesThatAreNotAndAFullServerSaysSo) {
  server.manager->StopServer();
  server.manager->maxConnections = 2;
  server.manager->waitingRoomSlots = 1;
  ASSERT_TRUE(server.manager->StartServer());
  RawNetPeer* a = Hostile("192.0.2.1");
  Round(0.1f);
  RawNetPeer* b = Hostile("192.0.2.2");
  Round(0.1f);
  Peer first{"First"};
  ASSERT_TRUE(Join(first));
  for (int i = 0; i < 200 && !Ready(first); ++i) Round(1.0f / 60.0f);
  ASSERT_TRUE(Ready(first)) << "the waiting room let it in beside two idle peers";
  EXPECT_FALSE(a->disconnected);
  EXPECT_FALSE(b->disconnected);

  RawNetPeer* c = Hostile("192.0.2.3");  // the fourth place: the longest waiting goes
  Round(0.1f);
  EXPECT_TRUE(a->disconnected);
  EXPECT_EQ(RefusalOf(*a), RefusalCode::ServerFull);
  EXPECT_FALSE(c->disconnected);

  Peer second{"Second"};
  ASSERT_TRUE(Join(second));
  for (int i = 0; i < 200 && !Ready(second); ++i) Round(1.0f / 60.0f);
  ASSERT_TRUE(Ready(second));
  EXPECT_TRUE(b->disconnected) << "it made room for the second";

  Peer third{"Third"};
  std::vector<Refusal> heard;
  third.manager->onClientRefused.Add([&](const Refusal& r) { heard.push_back(r); });
  ASSERT_TRUE(Join(third));
  for (int i = 0; i < 200 && third.manager->IsClient(); ++i) Round(1.0f / 60.0f);
  EXPECT_FALSE(third.manager->IsClient());
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].code, RefusalCode::ServerFull);
  EXPECT_TRUE(c->disconnected) << "the idle one made room, then the full server turned the third away";
  EXPECT_TRUE(Ready(first));
  EXPECT_TRUE(Ready(second));
}

// The 4 MiB limit against a client whose own limit lets it send 6 MB: the message is dropped and
// its sender disconnected at once.
TEST_F(NetAdmission, ASixMegabyteMessageDisconnectsItsSender) {
  auto raw = TestSupport::RawClientOverEnet(server.manager->ServerPort(), 8u << 20);
  ASSERT_NE(raw, nullptr);
  auto until = [&](auto done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      server.Step(1.0f / 60.0f);
      raw->Poll();
    }
    return done();
  };
  ASSERT_TRUE(until([&] { return raw->Find(Ids::kWelcome) != nullptr; }));
  raw->Send(Ids::kClientReady, [](NetWriter& w) { w.WritePackedUInt(Ids::kProtocolVersion); });
  ASSERT_TRUE(until([&] {
    return !server.manager->ConnectionIds().empty() && server.manager->IsReady(server.manager->ConnectionIds().front());
  }));
  raw->Send(120, [](NetWriter& w) { w.WriteBytes(std::vector<uint8_t>(6'000'000, 1)); });
  ASSERT_TRUE(until([&] { return raw->disconnected; }));
  EXPECT_EQ(raw->reason, DisconnectReason::MalformedData);
  EXPECT_TRUE(server.manager->ConnectionIds().empty());
}

}  // namespace
}  // namespace Engine
