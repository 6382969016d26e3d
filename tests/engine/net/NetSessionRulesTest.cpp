/*
 * Runs a real server against clients that keep or break the rules of a session: the ready
 * deadline, the protocol version, message order and size, throwing handlers and packed messages.
 * Raw peers write and read the wire messages themselves, so they can misbehave; real peers show
 * what an ordinary client experiences. RawClient and Join put a client on the lists that Round
 * steps after the server, and Until repeats Round until a condition holds. The tests at the end
 * play a server of another protocol and check that objects and managers let go of each other when
 * destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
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

// Start registers a recording handler for this id. The number shows up in a log text checked
// below, and it takes one byte on the wire.
constexpr uint16_t kGameMessage = 120;
constexpr uint16_t kOtherGameMessage = 121;

enum class Link { Loopback, Enet };

// The version is the whole body of a ready message; passing another one makes a message that is
// well formed but refused.
void WriteReady(NetWriter& w, uint32_t version = Ids::kProtocolVersion) { w.WritePackedUInt(version); }

struct Refused {
  RefusalCode code = RefusalCode::None;
  std::string text;
};
// Reads one byte of code, then the text, in the order they lie in the payload.
Refused ReadRefused(const RawNetPeer::Message& m) {
  NetReader r(m.payload);
  Refused out;
  out.code = static_cast<RefusalCode>(r.ReadByte());
  out.text = r.ReadString();
  return out;
}

// A real server, and clients of it over the link under test: in-process pairs or ENet on
// 127.0.0.1 at a port the system picks.
class NetSessionRules : public ::testing::TestWithParam<Link> {
 protected:
  // Sets the malformed limit itself, so a test that wants another one must set it after this call.
  // Settings such as maxConnections and maxMessageSize are set before it.
  void Start() {
    server.manager->maxMalformedMessages = 3;
    ASSERT_TRUE(server.manager->StartServer());
    // Records the bytes left after the id, so a body of 1000 bytes is noted as 1000.
    server.manager->RegisterServerMessage(kGameMessage,
                                          [&](NetMessage& m) { gameMessages.push_back(m.reader.Remaining()); });
  }
  // The size limit applies to the ENet client only; the loopback one ignores it. The caller owns
  // the result, while the fixture keeps a plain pointer for Round.
  std::unique_ptr<RawNetPeer> RawClient(size_t maxMessageSize = 4u << 20) {
    auto raw = GetParam() == Link::Loopback
                   ? TestSupport::RawClientOverLoopback(*server.manager)
                   : TestSupport::RawClientOverEnet(server.manager->ServerPort(), maxMessageSize);
    raws.push_back(raw.get());
    return raw;
  }
  bool Join(Peer& client) {
    // Added before the connection is tried, so the peer is on the list even when joining fails.
    peers.push_back(&client);
    return GetParam() == Link::Loopback ? TestSupport::JoinOverLoopback(*server.manager, *client.manager)
                                        : client.manager->StartClient("127.0.0.1", server.manager->ServerPort());
  }
  // One round: the server's frame, then every client's. Bounded, never sleeping.
  void Round(float serverDt = 1.0f / 60.0f) {
    // The server goes first, so what a client sends in reply during this round is read in the next
    // one at the earliest. Only the server gets serverDt: a test can jump its clock by seconds
    // while the clients take a normal step.
    server.Step(serverDt);
    for (RawNetPeer* r : raws) r->Poll();
    for (Peer* p : peers) p->Step();
  }
  bool Until(const std::function<bool()>& done, int maxRounds = 3000) {
    for (int i = 0; i < maxRounds; ++i) {
      // Checked before stepping, so a condition that already holds costs no round; the check after
      // the loop lets the last round count. With the default step, 60 rounds move the server's
      // clock by one second.
      if (done()) return true;
      Round();
    }
    return done();
  }
  // Searches the messages received so far, so it holds until a test clears them.
  bool Welcomed(RawNetPeer& raw) {
    return Until([&] { return raw.Find(Ids::kWelcome) != nullptr; });
  }
  // The raw client, welcomed and ready.
  void MakeReady(RawNetPeer& raw) {
    ASSERT_TRUE(Welcomed(raw));
    raw.Send(Ids::kClientReady, [](NetWriter& w) { WriteReady(w); });
    ASSERT_TRUE(Until([&] {
      // Takes the last id for this client's, so the raw client must be the newest connection. The
      // empty check guards back().
      const auto ids = server.manager->ConnectionIds();
      return !ids.empty() && server.manager->IsReady(ids.back());
    }));
  }

  Peer server{"Server"};
  // Neither list owns its entries: they point at locals of the test. One that is destroyed earlier
  // must be taken off first, or the next Round would step a dead object.
  std::vector<RawNetPeer*> raws;
  std::vector<Peer*> peers;
  std::vector<size_t> gameMessages;
};

TEST_P(NetSessionRules, PeersThatNeverSayReadyAreDroppedAtTheDeadlineAndARealClientThenJoins) {
  // Set so that the two silent peers fill the server, and the player can join only if their slots
  // are given back.
  server.manager->maxConnections = 2;
  Start();
  // The steps of 4 s and 1.5 s below are chosen around this default.
  ASSERT_EQ(server.manager->readyTimeoutSeconds, 5.0f);
  // Two peers take both slots: a raw one that never answers, and a real client that waits.
  auto hog = RawClient();
  Peer waiter{"Waiter"};
  // Makes a real client stop at the welcome, so it runs into the same deadline as the raw one.
  waiter.manager->clientReadyOnConnect = false;
  std::vector<Refusal> waiterHeard;
  waiter.manager->onClientRefused.Add([&](const Refusal& r) { waiterHeard.push_back(r); });
  ASSERT_TRUE(Join(waiter));
  ASSERT_TRUE(Welcomed(*hog));
  ASSERT_TRUE(Until([&] { return waiter.manager->IsClientConnected(); }));
  ASSERT_EQ(server.manager->ConnectionIds().size(), 2u);

  Peer player{"Player"};
  if (GetParam() == Link::Enet) {  // one address holds at most two connections that are not ready
    Peer early{"Early"};
    ASSERT_TRUE(Join(early));
    ASSERT_TRUE(Until([&] { return !early.manager->IsClient(); }));
    // Early was added last and dies with this block, so it has to leave the list here.
    peers.pop_back();
  }

  // The rounds run so far count as well, at 1/60 s each; together with these 4 s they must stay
  // under 5 s. The next jump makes at least 5.5 s.
  Round(4.0f);  // 4 s of the server's clock: still within the deadline
  EXPECT_EQ(server.manager->ConnectionIds().size(), 2u);
  Round(1.5f);  // past it
  ASSERT_TRUE(Until([&] { return hog->disconnected && !waiter.manager->IsClient(); }));
  EXPECT_TRUE(server.manager->ConnectionIds().empty());
  EXPECT_EQ(hog->reason, DisconnectReason::ReadyTimeout);
  // The refusal comes as a message with code and text, besides the bare reason the transport gives
  // for the disconnect.
  ASSERT_NE(hog->Find(Ids::kRefused), nullptr);
  EXPECT_EQ(ReadRefused(*hog->Find(Ids::kRefused)).code, RefusalCode::ReadyTimeout);
  ASSERT_EQ(waiterHeard.size(), 1u);
  EXPECT_EQ(waiterHeard[0].code, RefusalCode::ReadyTimeout);
  // The refusal can still be asked for after the client has stopped, not only heard through the
  // callback.
  EXPECT_EQ(waiter.manager->ClientRefusal().code, RefusalCode::ReadyTimeout);
  EXPECT_NE(waiter.manager->ClientRefusal().text.find("no ready message within 5 seconds"), std::string::npos);

  ASSERT_TRUE(Join(player));
  ASSERT_TRUE(Until([&] { return server.manager->IsReady(player.manager->ClientConnectionId()); }));
  // Twice the deadline in one step.
  Round(10.0f);  // a ready client has no deadline
  EXPECT_TRUE(server.manager->IsReady(player.manager->ClientConnectionId()));
  EXPECT_EQ(player.manager->ClientRefusal().code, RefusalCode::None);
}

TEST_P(NetSessionRules, ServerRefusesAClientOfAnotherProtocolWithItsReason) {
  Start();
  auto raw = RawClient();
  ASSERT_TRUE(Welcomed(*raw));
  {  // the welcome names the server's protocol after the connection id and the online scene
    NetReader r(raw->Find(Ids::kWelcome)->payload);
    r.ReadInt64();
    r.ReadString();
    EXPECT_EQ(r.ReadPackedUInt(), Ids::kProtocolVersion);
    EXPECT_TRUE(r.AtEnd());
  }
  // The session is in the right state and the message is well formed; the version alone is wrong.
  raw->Send(Ids::kClientReady, [](NetWriter& w) { WriteReady(w, Ids::kProtocolVersion + 1); });
  ASSERT_TRUE(Until([&] { return raw->disconnected; }));
  EXPECT_EQ(raw->reason, DisconnectReason::VersionMismatch);
  ASSERT_NE(raw->Find(Ids::kRefused), nullptr);
  const Refused refused = ReadRefused(*raw->Find(Ids::kRefused));
  EXPECT_EQ(refused.code, RefusalCode::VersionMismatch);
  // The text names the version the client sent, not just the server's own.
  EXPECT_NE(refused.text.find("this game speaks " + std::to_string(Ids::kProtocolVersion + 1)), std::string::npos)
      << refused.text;
  EXPECT_TRUE(server.manager->ConnectionIds().empty());
}

struct OutOfTurn {
  const char* name;
  bool readyFirst;  // the client is ready before it misbehaves
  uint16_t id;
  std::function<void(NetWriter&)> write;
  // Text that a warning must contain, which ties the count to the intended fault and not to some
  // other one.
  const char* logged;
};

// All cases share one server, and each brings a fresh raw client and a fresh log capture. Start
// sets the limit to 3: two bad messages leave the client connected and the third disconnects it.
TEST_P(NetSessionRules, AMessageOutOfTurnIsMalformedAndTheLimitDisconnects) {
  const std::vector<OutOfTurn> cases = {
      {"game message before ready", false, kGameMessage, {}, "out of place while the session is welcomed"},
      {"synced field before ready", false, Ids::kSyncField, {}, "SyncField (37)"},
      {"remote call before ready", false, Ids::kRemoteCall, {}, "RemoteCall (39)"},
      {"ready twice", true, Ids::kClientReady, [](NetWriter& w) { WriteReady(w); },
       "out of place while the session is ready"},
      {"a message only the server sends", true, Ids::kSpawn, {}, "unknown id 34"},
  };
  Start();
  for (const OutOfTurn& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    auto raw = RawClient();
    if (c.readyFirst) {
      MakeReady(*raw);
    } else {
      ASSERT_TRUE(Welcomed(*raw));
    }
    ASSERT_FALSE(server.manager->ConnectionIds().empty());
    // The newest connection is this case's client; those of earlier cases are gone.
    const ConnectionId id = server.manager->ConnectionIds().back();
    const int32_t limit = server.manager->maxMalformedMessages;
    // Sends limit - 1 messages, so two for a limit of 3.
    for (int32_t i = 0; i + 1 < limit; ++i) raw->Send(c.id, c.write);
    ASSERT_TRUE(Until([&] { return capture.Count(LogLevel::Warning) >= static_cast<size_t>(limit - 1); }));
    EXPECT_TRUE(server.manager->IsConnected(id));  // one short of the limit
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.logged));
    raw->Send(c.id, c.write);
    ASSERT_TRUE(Until([&] { return raw->disconnected; }));
    EXPECT_EQ(raw->reason, DisconnectReason::MalformedData);
    EXPECT_FALSE(server.manager->IsConnected(id));
    // Holds for the early game messages too: they were turned away before the registered handler
    // could see them.
    EXPECT_TRUE(gameMessages.empty());
    // The raw client is destroyed at the end of this pass, so its pointer must leave the list
    // before the next Round.
    std::erase(raws, raw.get());
  }
}

TEST_P(NetSessionRules, AnOversizedMessageDisconnectsItsSender) {
  server.manager->maxMessageSize = 1024;
  Start();
  LogCapture capture;
  auto raw = RawClient(64u << 10);  // a client whose own limit lets it send more
  MakeReady(*raw);
  const ConnectionId id = server.manager->ConnectionIds().back();
  auto payload = [](size_t n) { return [n](NetWriter& w) { w.WriteBytes(std::vector<uint8_t>(n, 7)); }; };
  // 1000 bytes and one byte of id make 1001, under the limit of 1024.
  raw->Send(kGameMessage, payload(1000));  // within the limit with its id
  ASSERT_TRUE(Until([&] { return gameMessages.size() == 1; }));
  // 1500 and one make the 1501 of the log line. This single message ends the connection although
  // the malformed limit is 3, so size is not a fault that is counted up.
  raw->Send(kGameMessage, payload(1500));
  ASSERT_TRUE(Until([&] { return raw->disconnected; }));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "dropped a message of 1501 bytes from connection"));
  EXPECT_FALSE(server.manager->IsConnected(id));
  EXPECT_EQ(raw->reason, DisconnectReason::MalformedData);
  EXPECT_EQ(gameMessages.size(), 1u);
}

TEST_P(NetSessionRules, AHandlerThatThrowsIsLoggedAndCountedAndThePumpGoesOn) {
  Start();
  // After Start, which would set it back to 3.
  server.manager->maxMalformedMessages = 2;
  int others = 0;
  // Takes the place of the recording handler that Start registered for this id.
  server.manager->RegisterServerMessage(kGameMessage, [](NetMessage&) { throw std::runtime_error("handler bug"); });
  server.manager->RegisterServerMessage(kOtherGameMessage, [&](NetMessage&) { ++others; });
  LogCapture capture;
  auto raw = RawClient();
  MakeReady(*raw);
  const ConnectionId id = server.manager->ConnectionIds().back();
  raw->Send(kGameMessage);
  raw->Send(kOtherGameMessage);  // in the same poll, after the one that threw
  ASSERT_TRUE(Until([&] { return others == 1; }));
  EXPECT_TRUE(capture.Contains(
      LogLevel::Error, "the handler of message 120 from connection " + std::to_string(id) + " failed: handler bug"));
  // One throw counts as one fault, still short of the limit of 2; the second one below reaches it.
  EXPECT_TRUE(server.manager->IsConnected(id));
  raw->Send(kGameMessage);
  ASSERT_TRUE(Until([&] { return raw->disconnected; }));
  EXPECT_EQ(raw->reason, DisconnectReason::MalformedData);
}

// The messages of one frame to one peer travel packed over sockets, split at the size limit, one
// delivery per packet, and arrive in the order they were sent; one too big for a pack goes alone
// in its place. Over an in-process pair they go one by one.
TEST_P(NetSessionRules, AFramesMessagesTravelPackedInOrderAndSplitAtTheLimit) {
  Start();
  auto raw = RawClient();
  MakeReady(*raw);
  const ConnectionId to = server.manager->ConnectionIds().back();
  // Clears the traffic of joining, so that the counts below cover only the messages of this test.
  raw->messages.clear();
  raw->packetSizes.clear();
  constexpr int kSmall = 300;
  // The index comes first in the body and identifies the message on arrival; the padding only
  // gives it size. A small one is 4 + 12 = 16 bytes, the big one 5004.
  const auto send = [&](int32_t index, size_t padding, Delivery delivery) {
    server.manager->ServerSendMessage(to, kGameMessage, delivery, [&](NetWriter& w) {
      w.WriteInt32(index);
      for (size_t i = 0; i < padding; ++i) w.WriteByte(7);
    });
  };
  for (int32_t i = 0; i < kSmall; ++i) {
    // Indices 49, 99 and so on up to 299 go Sequenced, six in all, so the delivery changes in the
    // middle of the stream and a pack cannot simply run on.
    send(i, 12, i % 50 == 49 ? Delivery::Sequenced : Delivery::ReliableOrdered);
    if (i == 150) send(1000, 5000, Delivery::ReliableOrdered);  // bigger than a pack
  }
  // Sequenced messages may be lost on the way; every reliable one arrives.
  const size_t reliable = kSmall - kSmall / 50 + 1;
  const auto reliableCount = [&] {
    size_t n = 0;
    for (const RawNetPeer::Message& m : raw->messages) n += m.delivery == Delivery::ReliableOrdered ? 1 : 0;
    return n;
  };
  ASSERT_TRUE(Until([&] { return reliableCount() >= reliable; }, 600));
  std::vector<int32_t> order;
  for (const RawNetPeer::Message& m : raw->messages) {
    ASSERT_EQ(m.id, kGameMessage);
    NetReader r(m.payload);
    const int32_t index = r.ReadInt32();
    // Every message came in a packet of its own delivery.
    EXPECT_EQ(m.delivery, index % 50 == 49 && index < 1000 ? Delivery::Sequenced : Delivery::ReliableOrdered) << index;
    // Sequenced messages are left out of the order check because one that got lost would upset it.
    if (m.delivery == Delivery::ReliableOrdered) order.push_back(index);
  }
  std::vector<int32_t> expected;
  // Repeats the rule used for sending: 49 and its like are skipped, and 1000 stands between 150
  // and 151. The big message may neither overtake the packed ones before it nor fall behind those
  // after it.
  for (int32_t i = 0; i < kSmall; ++i) {
    if (i % 50 != 49) expected.push_back(i);
    if (i == 150) expected.push_back(1000);
  }
  EXPECT_EQ(order, expected);
  if (GetParam() == Link::Loopback) {
    EXPECT_EQ(raw->packs, 0u);  // in memory every message goes as it comes
    return;
  }
  EXPECT_GT(raw->packs, 0u);
  // 301 messages must fit in fewer than 75 packets, so a server that packs only now and then fails
  // here.
  EXPECT_LT(raw->packetSizes.size(), static_cast<size_t>(kSmall) / 4);
  size_t over = 0;
  for (size_t size : raw->packetSizes) over += size > server.manager->packBytes ? 1 : 0;
  EXPECT_EQ(over, 1u);  // the big one, alone
}

// A pack is read whole before any of it is taken: a cut one, one with an empty message or a
// single one is dropped whole and counts against its sender; a pack inside a pack is refused
// alone; a sound pack's messages are each taken.
TEST_P(NetSessionRules, PacksThatCannotBeReadAreDroppedWholeAndCountAgainstTheSender) {
  Start();
  // The cases add up to four faults on one connection; the limit of 3 from Start would end it
  // before the last case.
  server.manager->maxMalformedMessages = 10;
  auto raw = RawClient();
  MakeReady(*raw);
  const ConnectionId from = server.manager->ConnectionIds().back();
  const auto frame = [](uint16_t id, size_t bytes) {
    NetWriter w;
    w.WritePackedUInt(id);
    for (size_t i = 0; i < bytes; ++i) w.WriteByte(1);
    return std::vector<uint8_t>(w.Data(), w.Data() + w.Length());
  };
  // After the pack id, each message is preceded by its length. cutLast trims bytes off the end
  // while the lengths stay as written: in the cut case the last message claims 5 bytes and only 3
  // are there.
  const auto pack = [](const std::vector<std::vector<uint8_t>>& frames, size_t cutLast = 0) {
    NetWriter w;
    w.WritePackedUInt(Ids::kPack);
    for (const auto& f : frames) {
      w.WritePackedUInt(f.size());
      w.WriteBytes(f);
    }
    std::vector<uint8_t> out(w.Data(), w.Data() + w.Length());
    out.resize(out.size() - cutLast);
    return out;
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> packet;
    std::vector<size_t> taken;  // payload sizes the game handler sees
    int32_t malformed;
  };
  // Sound in itself, so it is refused only for where it stands. The message of 6 before it is
  // still taken.
  const std::vector<uint8_t> innerPack = pack({frame(kGameMessage, 1), frame(kGameMessage, 2)});
  const std::vector<Case> cases = {
      {"sound", pack({frame(kGameMessage, 3), frame(kGameMessage, 4), frame(kGameMessage, 5)}), {3, 4, 5}, 0},
      {"cut", pack({frame(kGameMessage, 3), frame(kGameMessage, 4)}, 2), {}, 1},
      {"empty message", pack({frame(kGameMessage, 3), {}}), {}, 1},
      {"one message", pack({frame(kGameMessage, 3)}), {}, 1},
      {"pack in a pack", pack({frame(kGameMessage, 6), innerPack}), {6}, 1},
  };
  // A running total, as the server does not reset its count between packets: 0 after the sound
  // pack, then 1, 2, 3 and 4.
  int32_t counted = 0;
  for (const Case& c : cases) {
    gameMessages.clear();
    LogCapture log;
    // Goes straight to the transport so that the packet arrives byte for byte as built.
    raw->GetTransport().Send(raw->peer, Delivery::ReliableOrdered, c.packet);
    // A fixed number of rounds, because a dropped packet gives no event to wait for.
    for (int i = 0; i < 5; ++i) Round();
    counted += c.malformed;
    EXPECT_EQ(gameMessages, c.taken) << c.name;
    EXPECT_EQ(server.manager->MalformedCount(from), counted) << c.name;
    if (c.malformed > 0) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, "dropped")) << c.name;
    }
  }
  EXPECT_TRUE(server.manager->IsConnected(from));
}

INSTANTIATE_TEST_SUITE_P(Links, NetSessionRules, ::testing::Values(Link::Loopback, Link::Enet),
                         [](const ::testing::TestParamInfo<Link>& info) {
                           return info.param == Link::Loopback ? std::string("Loopback") : std::string("Enet");
                         });

// A server of another protocol, played by a raw end of an in-process pair: the client refuses it,
// and shows why.
TEST(NetProtocolVersion, ClientRefusesAServerOfAnotherProtocolAndShowsWhy) {
  struct Case {
    const char* name;
    // Writes whatever follows the scene name in the welcome. Writing nothing stands for a server
    // that sends no version, which the client must take as 0 and not as a broken message.
    std::function<void(NetWriter&)> version;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"a newer protocol", [](NetWriter& w) { w.WritePackedUInt(Ids::kProtocolVersion + 7); },
       "the server speaks network protocol " + std::to_string(Ids::kProtocolVersion + 7)},
      {"a server from before versions", [](NetWriter&) {}, "the server speaks network protocol 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Peer client{"Client"};
    // The raw peer holds the server's end and the real client the other, so no server runs here.
    auto [serverEnd, clientEnd] = LoopbackTransport::CreatePair();
    RawNetPeer fakeServer(std::move(serverEnd));
    std::vector<Refusal> heard;
    std::vector<DisconnectReason> gone;
    client.manager->onClientRefused.Add([&](const Refusal& r) { heard.push_back(r); });
    client.manager->onClientDisconnected.Add([&](DisconnectInfo i) { gone.push_back(i.reason); });
    ASSERT_TRUE(client.manager->StartClient(std::move(clientEnd)));
    // Lets the raw end notice the connection before it sends.
    fakeServer.Poll();
    ASSERT_TRUE(fakeServer.connected);
    // Same layout as the real welcome: connection id, online scene (empty here), then the version.
    fakeServer.Send(Ids::kWelcome, [&](NetWriter& w) {
      w.WriteInt64(7);
      w.WriteString("");
      c.version(w);
    });
    // One client step handles the welcome and refuses it; the poll after it lets the raw end see
    // the disconnect.
    client.Step();
    fakeServer.Poll();
    EXPECT_FALSE(client.manager->IsClient());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].code, RefusalCode::VersionMismatch);
    EXPECT_EQ(client.manager->ClientRefusal().code, RefusalCode::VersionMismatch);
    EXPECT_NE(client.manager->ClientRefusal().text.find(c.shown), std::string::npos)
        << client.manager->ClientRefusal().text;
    EXPECT_EQ(gone, std::vector<DisconnectReason>{DisconnectReason::VersionMismatch});
    EXPECT_TRUE(fakeServer.disconnected);
    EXPECT_EQ(fakeServer.reason, DisconnectReason::VersionMismatch);
    EXPECT_EQ(fakeServer.Find(Ids::kClientReady), nullptr);  // it never said it was ready
  }
}

// Its network destroy takes a partner object with it at once.
struct Tethered : NetworkBehaviour {
  // Asked through Get at the time of the hook, and nothing is destroyed when it yields null.
  Ref<GameObject> partner;
  void OnNetworkDestroy(DestroyReason) override {
    if (GameObject* p = partner.Get()) GetWorld().DestroyImmediate(p);
  }
};

GameObject* MakeTethered(World& world) {
  GameObject* go = GameObject::Create(world, "Tethered");
  go->AddComponent<NetworkIdentity>()->SetAssetId("Tethered");
  go->AddComponent<Tethered>();
  return go;
}

TEST(NetHandles, ADestroyHookThatTakesAnotherOwnedObjectAlongLeavesNothingDangling) {
  Peer server{"Server"}, client{"Client"};
  server.manager->RegisterTemplate("Tethered", MakeTethered);
  client.manager->RegisterTemplate("Tethered", MakeTethered);
  ASSERT_TRUE(server.manager->StartServer());
  ASSERT_TRUE(TestSupport::JoinOverLoopback(*server.manager, *client.manager));
  ASSERT_TRUE(NetTest::StepUntil({&server, &client},
                                 [&] { return server.manager->IsReady(client.manager->ClientConnectionId()); }));
  const ConnectionId owner = client.manager->ClientConnectionId();
  World::Scope scope(server.world);
  GameObject* a = MakeTethered(server.world);
  GameObject* b = MakeTethered(server.world);
  // Each points at the other, so whichever is destroyed first takes the second along, and the test
  // does not depend on the order of the walk.
  a->GetComponent<Tethered>()->partner = b;
  b->GetComponent<Tethered>()->partner = a;
  ASSERT_TRUE(server.manager->Spawn(*a, owner));
  ASSERT_TRUE(server.manager->Spawn(*b, owner));
  ASSERT_EQ(server.manager->OwnedObjects(owner).size(), 2u);
  // The owner leaves: its objects go, and the first one's hook frees the second mid-walk.
  server.manager->Disconnect(owner);
  // Checked before any step: the owner's list is already empty when Disconnect returns.
  EXPECT_TRUE(server.manager->OwnedObjects(owner).empty());
  NetTest::StepFrames({&server, &client}, 3);
  EXPECT_TRUE(server.manager->Spawned().empty());
  EXPECT_FALSE(client.manager->IsClient());
}

TEST(NetHandles, ObjectsLetGoOfAManagerThatIsDestroyed) {
  Peer host{"Host"};
  // Server and client in one peer, so a single manager holds both roles.
  ASSERT_TRUE(host.manager->StartOfflineHost());
  ASSERT_TRUE(NetTest::StepUntil({&host}, [&] { return host.manager->IsReady(host.manager->ClientConnectionId()); }));
  NetTest::Actor* actor = host.Spawn(kNoConnection);
  ASSERT_NE(actor, nullptr);
  NetworkIdentity* identity = actor->Identity();
  ASSERT_EQ(identity->Manager(), host.manager);
  World::Scope scope(host.world);
  // Destroys the manager while the spawned object lives on. host.manager points at a freed
  // component from here on and must not be used again.
  host.world.DestroyImmediate(&host.manager->GetGameObject());
  EXPECT_FALSE(identity->IsSpawned());
  EXPECT_EQ(identity->Manager(), nullptr);
  EXPECT_EQ(actor->Manager(), nullptr);
  actor->score = 5;  // no longer networked: a plain local write
  EXPECT_EQ(actor->score.Value(), 5);
  host.Step();
  // Destroying the object later must not reach for the manager it was spawned by; the steps around
  // it run frames without one.
  host.world.DestroyImmediate(&identity->GetGameObject());
  host.Step();
}

}  // namespace
}  // namespace Engine
