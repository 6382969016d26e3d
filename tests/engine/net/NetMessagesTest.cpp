/*
 * Exercises custom messages between a dedicated server and a client: requests with an answer,
 * broken bodies and the connection limit. The fixture registers the server's handlers before the
 * client connects, and these record what they read in names and lists, so a test sends bytes,
 * steps both peers and then looks at the members. Broken input must end in a log line and a
 * dropped message, and in a disconnect only when it goes on.
 */
#include <gtest/gtest.h>

#include "NetTestPeers.h"
#include "engine/net/NetMessageIds.h"

namespace Engine {
namespace {

using NetTest::Peer;
using NetTest::StepFrames;
using NetTest::StepUntil;

constexpr uint16_t kDouble = 120;  // request: int32; answer 121: int32 doubled
constexpr uint16_t kDoubleAnswer = 121;
constexpr uint16_t kIgnored = 122;  // request nobody answers
constexpr uint16_t kName = 123;     // a string
constexpr uint16_t kList = 124;     // a counted array of int32

class NetMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.manager->StartServer());
    // The header stands before the payload and must be read first. Its ackId goes back with the
    // answer, which is how the client finds the callback that is waiting.
    server.manager->RegisterServerMessage(kDouble, [&](NetMessage& m) {
      AckHeader header;
      header.Deserialize(m.reader);
      const int32_t x = m.reader.ReadInt32();
      server.manager->ServerSendResponse(m.connection, kDoubleAnswer, header.ackId, AckResponseCode::Success,
                                         [&](NetWriter& w) { w.WriteInt32(x * 2); });
    });
    // An empty handler still makes the id a known one, so the request times out quietly instead of
    // being logged as unknown.
    server.manager->RegisterServerMessage(kIgnored, [](NetMessage&) {});
    server.manager->RegisterServerMessage(kName, [&](NetMessage& m) { names.push_back(m.reader.ReadString()); });
    server.manager->RegisterServerMessage(kList, [&](NetMessage& m) {
      // ReadCount gets the size of one element, 4 bytes, to hold the count against the data that
      // is left. A count that cannot fit ends the handler before ++lists.
      const int32_t n = m.reader.ReadCount(4);
      for (int32_t i = 0; i < n; ++i) m.reader.ReadInt32();
      ++lists;
    });
    client.manager->RegisterClientResponse(kDoubleAnswer);
    ASSERT_TRUE(client.manager->StartClient("127.0.0.1", server.manager->ServerPort()));
    ASSERT_TRUE(
        StepUntil({&server, &client}, [&] { return server.manager->IsReady(client.manager->ClientConnectionId()); }));
  }
  // Writes the body byte for byte, so a test can send what the typed writers would never produce.
  void SendRaw(uint16_t id, std::vector<uint8_t> bytes) {
    client.manager->ClientSendMessage(id, Delivery::ReliableOrdered, [&](NetWriter& w) { w.WriteBytes(bytes); });
  }

  Peer server{"Server"};
  Peer client{"Client"};
  std::vector<std::string> names;
  int lists = 0;
};

TEST_F(NetMessages, AcknowledgedRequestIsAnsweredAndAnotherTimesOutAfter30Seconds) {
  int32_t answer = 0;
  AckResponseCode answered = AckResponseCode::Default;
  client.manager->ClientSendRequest(
      kDouble, [](NetWriter& w) { w.WriteInt32(21); },
      [&](AckResponseCode code, NetReader* r) {
        answered = code;
        answer = r->ReadInt32();
      });
  std::vector<AckResponseCode> late;
  // On a timeout there is no answer to read and the reader is null, so a callback has to look at
  // the code before using it.
  client.manager->ClientSendRequest(kIgnored, {}, [&](AckResponseCode code, NetReader* r) {
    late.push_back(code);
    EXPECT_EQ(r, nullptr);
  });
  // Default serves as the mark for no answer yet, as the server replies with Success.
  ASSERT_TRUE(StepUntil({&server, &client}, [&] { return answered != AckResponseCode::Default; }));
  EXPECT_EQ(answered, AckResponseCode::Success);
  EXPECT_EQ(answer, 42);
  EXPECT_EQ(client.manager->PendingRequestCount(), 1u);

  // 29.5 s of real time: still waiting; past 30 s: Timeout, once.
  for (int i = 0; i < 59; ++i) {
    server.Step(0.5f);
    client.Step(0.5f);
  }
  EXPECT_TRUE(late.empty());
  // Four more steps bring the total to at least 31.5 s. A list of codes, not a single one, shows
  // that the callback ran just once.
  for (int i = 0; i < 4; ++i) {
    server.Step(0.5f);
    client.Step(0.5f);
  }
  EXPECT_EQ(late, std::vector<AckResponseCode>{AckResponseCode::Timeout});
  EXPECT_EQ(client.manager->PendingRequestCount(), 0u);
}

TEST_F(NetMessages, AnswerNobodyWaitsForIsDropped) {
  LogCapture capture;
  // No request carried the ack id 777, so the client has no callback for it. That costs a warning,
  // not the connection.
  server.manager->ServerSendResponse(client.manager->ClientConnectionId(), kDoubleAnswer, 777, AckResponseCode::Success,
                                     [](NetWriter& w) { w.WriteInt32(1); });
  StepFrames({&server, &client}, 5);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "nobody waits for"));
  EXPECT_TRUE(client.manager->IsClientConnected());
}

TEST_F(NetMessages, MalformedMessagesAreDroppedWithALogLine) {
  LogCapture capture;
  SendRaw(kName, {10, 0, 0, 0, 'a', 'b', 'c'});          // truncated string
  SendRaw(kList, {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4});  // huge count
  SendRaw(500, {1, 2, 3});                               // unknown id
  // Sent last on an ordered channel, so its arrival shows that the three before it were already
  // dealt with.
  SendRaw(kName, {2, 0, 0, 0, 'o', 'k'});                // and a good one still gets through
  StepFrames({&server, &client}, 5);
  EXPECT_EQ(names, std::vector<std::string>{"ok"});
  EXPECT_EQ(lists, 0);
  // One warning for each of the three bad messages and none for the good one.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
  EXPECT_TRUE(capture.Contains("malformed"));
  EXPECT_TRUE(capture.Contains("unknown id 500"));
  EXPECT_TRUE(server.manager->IsConnected(client.manager->ClientConnectionId()));
}

TEST_F(NetMessages, APeerThatKeepsSendingGarbageIsDisconnected) {
  LogCapture capture;
  std::vector<DisconnectReason> clientHeard;
  client.manager->onClientDisconnected.Add([&](DisconnectInfo info) { clientHeard.push_back(info.reason); });
  // Taken now, while the client is connected, to ask the server about it after the disconnect.
  const ConnectionId id = client.manager->ClientConnectionId();
  // A single bad message is only dropped, as the test above shows; it is the repetition that ends
  // the connection.
  for (int i = 0; i < 10; ++i) SendRaw(kName, {0xFF, 0xFF, 0xFF, 0x7F});
  // Engine messages are checked as strictly: a remote call naming no object's behaviour.
  SendRaw(NetMessageIds::kRemoteCall, {0xFB});
  ASSERT_TRUE(StepUntil({&server, &client}, [&] { return !client.manager->IsClient(); }));
  EXPECT_FALSE(server.manager->IsConnected(id));
  EXPECT_EQ(clientHeard, std::vector<DisconnectReason>{DisconnectReason::MalformedData});
  EXPECT_TRUE(capture.Contains("keeps sending malformed messages"));
}

TEST_F(NetMessages, EngineIdsCannotBeTakenByTheGame) {
  // Registration throws at once, so a clash with an engine id surfaces at startup and not as a
  // lost message.
  EXPECT_THROW(server.manager->RegisterServerMessage(NetMessageIds::kSpawn, [](NetMessage&) {}), std::logic_error);
  EXPECT_NO_THROW(server.manager->RegisterServerMessage(99, [](NetMessage&) {}));
}

TEST(NetConnections, ServerRefusesConnectionsOverItsLimit) {
  Peer server{"Server"};
  server.manager->maxConnections = 1;
  ASSERT_TRUE(server.manager->StartServer());
  Peer first{"First"}, second{"Second"};
  ASSERT_TRUE(first.manager->StartClient("127.0.0.1", server.manager->ServerPort()));
  // The first client must hold the only place before the second one tries, or either of them could
  // be refused.
  ASSERT_TRUE(StepUntil({&server, &first}, [&] { return first.manager->IsClientConnected(); }));
  std::vector<DisconnectReason> heard;
  second.manager->onClientDisconnected.Add([&](DisconnectInfo i) { heard.push_back(i.reason); });
  // StartClient succeeds even here because it only begins the attempt. The refusal comes later,
  // through onClientDisconnected.
  ASSERT_TRUE(second.manager->StartClient("127.0.0.1", server.manager->ServerPort()));
  ASSERT_TRUE(StepUntil({&server, &first, &second}, [&] { return !second.manager->IsClient(); }));
  EXPECT_EQ(heard, std::vector<DisconnectReason>{DisconnectReason::ConnectionRejected});
  EXPECT_EQ(server.manager->ConnectionIds().size(), 1u);
}

}  // namespace
}  // namespace Engine
