#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NetTestPeers.h"
#include "engine/net/LoopbackTransport.h"
#include "support/RecordingTransport.h"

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

// An in-memory link that holds what is sent until the frame's end, as a network link does: the
// messages due in one frame go as a pack.
class PackingLink : public TestSupport::RecordingTransport {
 public:
  using RecordingTransport::RecordingTransport;
  bool DeliversAtOnce() const override { return false; }
};

// A received message relayed to a list of connections reaches each listed one as it came: the
// same id and body, whether its id is written in one byte or more, and whether it came alone or
// in a pack (and goes on in one); a connection that is gone gets nothing.
TEST(NetServerRelayTo, HandsOnTheMessageAsItCame) {
  struct Case {
    const char* name;
    uint16_t id;
    int messages;  // sent in one frame: over a packing link more than one go as a pack
    bool packing;
  };
  const std::vector<Case> cases{{"one-byte id", 130, 1, false},
                                {"longer id", 1000, 1, false},
                                {"packed", 131, 3, true},
                                {"packed, longer id", 999, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Peer server{"Server"};
    std::vector<std::unique_ptr<Peer>> clients;
    std::vector<std::vector<Bytes>> heard(3);
    std::vector<Bytes> sent;
    std::vector<PackingLink*> serverLinks;
    ASSERT_TRUE(server.manager->StartServer());
    std::vector<Peer*> all{&server};
    for (size_t i = 0; i < heard.size(); ++i) {
      clients.push_back(std::make_unique<Peer>("Client" + std::to_string(i)));
      Peer& client = *clients.back();
      client.manager->RegisterClientMessage(c.id, [&heard, i](NetMessage& m) {
        heard[i].emplace_back(m.frame.begin(), m.frame.end());
        m.reader.ReadString();
        m.reader.ReadInt32();
      });
      auto [serverEnd, clientEnd] = LoopbackTransport::CreatePair();
      std::unique_ptr<Transport> serverSide = std::move(serverEnd);
      std::unique_ptr<Transport> clientSide = std::move(clientEnd);
      if (c.packing) {
        auto link = std::make_unique<PackingLink>(std::move(serverSide));
        serverLinks.push_back(link.get());
        serverSide = std::move(link);
        clientSide = std::make_unique<PackingLink>(std::move(clientSide));
      }
      ASSERT_TRUE(server.manager->AddServerTransport(std::move(serverSide)));
      ASSERT_TRUE(client.manager->StartClient(std::move(clientSide)));
      all.push_back(&client);
    }
    ASSERT_TRUE(StepUntil(all, [&] {
      for (const auto& p : clients)
        if (!p->manager->IsClientConnected() || !server.manager->IsReady(p->manager->ClientConnectionId()))
          return false;
      return true;
    }));
    const std::vector<ConnectionId> to{clients[1]->manager->ClientConnectionId(),
                                       clients[2]->manager->ClientConnectionId(), 9999};
    server.manager->RegisterServerMessage(c.id, [&](NetMessage& m) {
      sent.emplace_back(m.frame.begin(), m.frame.end());
      m.reader.ReadString();  // a relay reads what it routes by first
      server.manager->ServerRelayTo(to, Delivery::ReliableOrdered, m);
    });
    for (int n = 0; n < c.messages; ++n)
      clients[0]->manager->ClientSendMessage(c.id, Delivery::ReliableOrdered, [n](NetWriter& w) {
        w.WriteString("meet at the harbour");
        w.WriteInt32(n);
      });
    const auto size = static_cast<size_t>(c.messages);
    ASSERT_TRUE(StepUntil(all, [&] { return heard[1].size() == size && heard[2].size() == size; }));
    NetTest::StepFrames(all, 3);
    ASSERT_EQ(sent.size(), size);
    EXPECT_TRUE(heard[0].empty());
    EXPECT_EQ(heard[1], sent);
    EXPECT_EQ(heard[2], sent);
    // Over a packing link the relayed messages went on together, in one packet each way.
    for (size_t i = 1; i < serverLinks.size(); ++i) {
      std::set<size_t> packets;
      for (const auto& note : serverLinks[i]->sent)
        if (note.messageId == c.id) packets.insert(note.packet);
      EXPECT_EQ(packets.size(), 1u) << "to client " << i;
    }
  }
}

}  // namespace
}  // namespace Engine
