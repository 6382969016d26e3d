#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "NetTestPeers.h"
#include "engine/net/LoopbackTransport.h"

namespace Engine {
namespace {

using NetTest::Peer;
using NetTest::StepUntil;

using Bytes = std::vector<uint8_t>;

// What one poll gave, as the caller sees it: each event with its own bytes cut from the payload.
struct Polled {
  TransportEvent event;
  Bytes bytes;
};

// `payload` holds what an earlier poll of another transport left there: offsets count from its end.
std::vector<Polled> PollInto(Transport& end, const Bytes& before = {}) {
  std::vector<TransportEvent> events;
  Bytes payload = before;
  end.Poll(events, payload);
  std::vector<Polled> out;
  for (const TransportEvent& ev : events) {
    EXPECT_LE(size_t{ev.offset} + ev.size, payload.size());
    EXPECT_GE(ev.offset, before.size());
    out.push_back({ev, Bytes(payload.begin() + ev.offset, payload.begin() + ev.offset + ev.size)});
  }
  return out;
}

// Each end sees what the other sent, whole and in order, with its own peer number, across polls
// that reuse the link's buffers; a poll after an empty one finds nothing again.
TEST(LoopbackTransport, DeliversEveryMessageInOrderAcrossPolls) {
  auto [server, client] = LoopbackTransport::CreatePair("10.1.2.3");
  const std::vector<std::vector<Bytes>> rounds{
      {{1, 2, 3}},
      {{4}, {}, {5, 6, 7, 8, 9}},
      {},
      {Bytes(3000, 0xAB), {10}},
  };
  const std::vector<Polled> serverHello = PollInto(*server);
  ASSERT_EQ(serverHello.size(), 1u);
  EXPECT_EQ(serverHello[0].event.type, TransportEvent::Type::Connected);
  EXPECT_EQ(serverHello[0].event.peer, LoopbackTransport::kClientPeer);
  ASSERT_EQ(PollInto(*client).size(), 1u);
  EXPECT_EQ(server->PeerAddress(LoopbackTransport::kClientPeer), "10.1.2.3");

  for (size_t round = 0; round < rounds.size(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    for (const Bytes& m : rounds[round]) {
      ASSERT_TRUE(client->Send(0, Delivery::ReliableOrdered, m));
      ASSERT_TRUE(server->Send(LoopbackTransport::kClientPeer, Delivery::Sequenced, m));
    }
    const std::vector<Polled> atServer = PollInto(*server, Bytes(7, 0xEE));
    const std::vector<Polled> atClient = PollInto(*client);
    ASSERT_EQ(atServer.size(), rounds[round].size());
    ASSERT_EQ(atClient.size(), rounds[round].size());
    for (size_t i = 0; i < rounds[round].size(); ++i) {
      EXPECT_EQ(atServer[i].event.type, TransportEvent::Type::Data);
      EXPECT_EQ(atServer[i].event.peer, LoopbackTransport::kClientPeer);
      EXPECT_EQ(atServer[i].event.delivery, Delivery::ReliableOrdered);
      EXPECT_EQ(atServer[i].bytes, rounds[round][i]);
      EXPECT_EQ(atClient[i].event.peer, 0);
      EXPECT_EQ(atClient[i].event.delivery, Delivery::Sequenced);
      EXPECT_EQ(atClient[i].bytes, rounds[round][i]);
    }
    EXPECT_TRUE(PollInto(*server).empty());
  }
  // The server end names only its one peer.
  EXPECT_FALSE(server->Send(2, Delivery::ReliableOrdered, Bytes{1}));
}

// A disconnect reaches the other end after what was sent before it; what the disconnecting end
// had not read is let go, and neither end sends any more.
TEST(LoopbackTransport, DisconnectComesAfterTheDataAndEndsTheLink) {
  auto [server, client] = LoopbackTransport::CreatePair();
  PollInto(*server);
  PollInto(*client);
  ASSERT_TRUE(server->Send(LoopbackTransport::kClientPeer, Delivery::ReliableOrdered, Bytes{9, 9}));
  ASSERT_TRUE(client->Send(0, Delivery::ReliableOrdered, Bytes{1}));
  server->Disconnect(LoopbackTransport::kClientPeer, DisconnectReason::ServerStopped);

  const std::vector<Polled> atClient = PollInto(*client);
  ASSERT_EQ(atClient.size(), 2u);
  EXPECT_EQ(atClient[0].bytes, (Bytes{9, 9}));
  EXPECT_EQ(atClient[1].event.type, TransportEvent::Type::Disconnected);
  EXPECT_EQ(atClient[1].event.reason, DisconnectReason::ServerStopped);
  EXPECT_TRUE(PollInto(*server).empty());
  EXPECT_FALSE(client->Send(0, Delivery::ReliableOrdered, Bytes{2}));
  EXPECT_FALSE(server->IsRunning());
  EXPECT_FALSE(client->IsRunning());
}

// One message to a list of connections: each listed one gets it once, whole; one not listed, or
// a connection that is gone, gets nothing.
TEST(NetServerSendMessageTo, ReachesEachListedConnectionOnce) {
  constexpr uint16_t kNote = 130;
  Peer server{"Server"};
  std::vector<std::unique_ptr<Peer>> clients;
  std::vector<std::vector<std::string>> heard(3);
  ASSERT_TRUE(server.manager->StartServer());
  std::vector<Peer*> all{&server};
  for (size_t i = 0; i < heard.size(); ++i) {
    clients.push_back(std::make_unique<Peer>("Client" + std::to_string(i)));
    Peer& client = *clients.back();
    client.manager->RegisterClientMessage(kNote,
                                          [&heard, i](NetMessage& m) { heard[i].push_back(m.reader.ReadString()); });
    auto [serverEnd, clientEnd] = LoopbackTransport::CreatePair();
    ASSERT_TRUE(server.manager->AddServerTransport(std::move(serverEnd)));
    ASSERT_TRUE(client.manager->StartClient(std::move(clientEnd)));
    all.push_back(&client);
  }
  ASSERT_TRUE(StepUntil(all, [&] {
    for (const auto& c : clients)
      if (!c->manager->IsClientConnected() || !server.manager->IsReady(c->manager->ClientConnectionId())) return false;
    return true;
  }));
  const std::vector<ConnectionId> to{clients[0]->manager->ClientConnectionId(),
                                     clients[2]->manager->ClientConnectionId(), 9999};
  server.manager->ServerSendMessageTo(to, kNote, Delivery::ReliableOrdered,
                                      [](NetWriter& w) { w.WriteString("meet at the harbour"); });
  server.manager->ServerSendMessageTo({}, kNote, Delivery::ReliableOrdered,
                                      [](NetWriter& w) { w.WriteString("to nobody"); });
  ASSERT_TRUE(StepUntil(all, [&] { return heard[0].size() == 1 && heard[2].size() == 1; }));
  NetTest::StepFrames(all, 3);
  EXPECT_EQ(heard[0], (std::vector<std::string>{"meet at the harbour"}));
  EXPECT_TRUE(heard[1].empty());
  EXPECT_EQ(heard[2], (std::vector<std::string>{"meet at the harbour"}));
}

}  // namespace
}  // namespace Engine
