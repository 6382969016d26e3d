/*
 * Runs TlsTransport servers and clients against each other over loopback, in one thread and with
 * certificates made for the suite. Nothing moves unless an end is polled, so a test starts its
 * ends, polls them until an expected event or log line shows up, and then checks what was
 * recorded. Each end writes into its own SeenEvents, while both ends log to the one LogCapture of
 * the test. Two tests replace the client with a raw socket to send bytes that a TlsTransport
 * client would not, and the last one goes through NetGameManager instead of the transport.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TransportTestEnds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/TlsSettings.h"
#include "engine/net/TlsTransport.h"
#include "support/TestCertificates.h"

namespace Engine {
namespace {

using NetTest::AsBytes;
using TlsSeen = NetTest::SeenEvents;

// Polls both ends (either may be absent) until `done` holds, bounded; whether it held.
bool PollTlsUntil(TlsTransport* server, TlsSeen& serverSeen, TlsTransport* client, TlsSeen& clientSeen,
                  const std::function<bool()>& done) {
  // An absent end is left out of the list, so its SeenEvents stays as it was.
  std::vector<std::pair<Transport*, TlsSeen*>> ends;
  if (server) ends.emplace_back(server, &serverSeen);
  if (client) ends.emplace_back(client, &clientSeen);
  return NetTest::PollUntil(ends, done);
}

// Polls both ends a fixed number of rounds, for what must not happen.
void PollTlsRounds(TlsTransport* server, TlsSeen& serverSeen, TlsTransport* client, TlsSeen& clientSeen, int rounds) {
  // The condition is asked before each round, so with 2000 rounds the first 2000 calls bring
  // `left` down to 0 and the next one ends the polling. The time limit of PollUntil still applies
  // and may end it sooner.
  int left = rounds;
  PollTlsUntil(server, serverSeen, client, clientSeen, [&] { return --left < 0; });
}

// A plain TCP connection to the port on 127.0.0.1; -1 when it cannot be made.
int ConnectRawTcp(uint16_t port) {
  // The kernel completes a TCP connection to a listening socket by itself, so this blocking
  // connect returns although nobody polls the server meanwhile. The caller owns the descriptor and
  // has to close it.
  const int raw = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  to.sin_port = htons(port);
  if (raw >= 0 && ::connect(raw, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) return raw;
  if (raw >= 0) ::close(raw);
  return -1;
}

// Looks for a Connected event anywhere in the record, not at the present state, so a test that
// waits for a further connection needs a SeenEvents without an earlier one.
bool BothConnected(const TlsSeen& server, const TlsSeen& client) {
  return server.Has(TransportEvent::Type::Connected) && client.Has(TransportEvent::Type::Connected);
}

// Holds the certificates, made once for the whole suite and reached through a static pointer, and
// a log capture that is new for each test. Listen and Connect report a failure with EXPECT, since
// a fatal ASSERT cannot be used in a function that returns a value; they may therefore return
// null, which is why several tests assert on the pointers first.
class TlsTransportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { certificates = new ::TestSupport::TestCertificates(); }
  static void TearDownTestSuite() {
    delete certificates;
    certificates = nullptr;
  }

  // Port 0 lets the system pick a free port, which Connect reads back with BoundPort. The default
  // cap, 4u << 20, is 4194304 bytes.
  std::unique_ptr<TlsTransport> Listen(const ::TestSupport::TestCertificates::Pair& pair, size_t cap = 4u << 20,
                                       int32_t maxConnections = 4) {
    TlsSettings settings;
    settings.enabled = true;
    settings.certificateFile = pair.certificateFile;
    settings.privateKeyFile = pair.keyFile;
    std::string error;
    auto server = TlsTransport::Listen(settings, "127.0.0.1", 0, maxConnections, cap, error);
    EXPECT_TRUE(server) << error;
    return server;
  }
  std::unique_ptr<TlsTransport> Connect(TlsTransport& server, const std::string& authority, const std::string& host,
                                        size_t cap = 4u << 20) {
    TlsSettings settings;
    settings.enabled = true;
    settings.authorityFile = authority;
    settings.hostName = host;
    std::string error;
    auto client = TlsTransport::Connect(settings, "127.0.0.1", server.BoundPort(), cap, error);
    EXPECT_TRUE(client) << error;
    return client;
  }

  static ::TestSupport::TestCertificates* certificates;
  LogCapture log;
};
::TestSupport::TestCertificates* TlsTransportTest::certificates = nullptr;

TEST_F(TlsTransportTest, ConnectsExchangesBothWaysAndDisconnects) {
  for (const std::string host : {"localhost", "127.0.0.1", ""}) {
    SCOPED_TRACE("host name '" + host + "'");
    auto server = Listen(certificates->server);
    auto client = Connect(*server, certificates->authorityFile, host);
    ASSERT_TRUE(server && client);
    EXPECT_TRUE(client->IsSecure());
    EXPECT_FALSE(client->IsServerSide());
    TlsSeen s, c;
    ASSERT_TRUE(PollTlsUntil(server.get(), s, client.get(), c, [&] { return BothConnected(s, c); }));
    // The server needs the peer id from its Connected event to send, while the client addresses
    // its one peer as 0.
    const int64_t peer = s.First(TransportEvent::Type::Connected)->peer;
    EXPECT_EQ(server->PeerAddress(peer), "127.0.0.1");
    EXPECT_EQ(server->ConnectedCount(), 1u);

    // Many messages and one that spans several TLS records, in both directions, in order.
    const std::string big(100000, 'x');
    std::vector<std::string> sent;
    for (int i = 0; i < 50; ++i) sent.push_back("message " + std::to_string(i));
    // A TLS record carries at most 16384 bytes of plaintext, so these 100000 bytes need at least
    // seven records.
    sent.push_back(big);
    // All 51 messages are sent in both directions before the next poll, so the transports have to
    // hold what has not gone out yet and keep its order.
    for (const auto& m : sent) {
      ASSERT_TRUE(client->Send(0, Delivery::ReliableOrdered, AsBytes(m)));
      ASSERT_TRUE(server->Send(peer, Delivery::Sequenced, AsBytes(m)));
    }
    ASSERT_TRUE(PollTlsUntil(server.get(), s, client.get(), c,
                             [&] { return s.Texts().size() == sent.size() && c.Texts().size() == sent.size(); }));
    EXPECT_EQ(s.Texts(), sent);
    EXPECT_EQ(c.Texts(), sent);

    // The close takes effect here at once: the Send after it fails with no poll in between. The
    // server later hears RemoteConnectionClose, not the reason passed in.
    client->Disconnect(0, DisconnectReason::DisconnectPeerCalled);
    EXPECT_FALSE(client->Send(0, Delivery::ReliableOrdered, AsBytes("late")));
    ASSERT_TRUE(
        PollTlsUntil(server.get(), s, client.get(), c, [&] { return s.Has(TransportEvent::Type::Disconnected); }));
    EXPECT_EQ(s.First(TransportEvent::Type::Disconnected)->reason, DisconnectReason::RemoteConnectionClose);
    EXPECT_FALSE(c.Has(TransportEvent::Type::Disconnected));  // the side that closed hears nothing
    EXPECT_EQ(server->ConnectedCount(), 0u);
  }
}

TEST_F(TlsTransportTest, AStoppingServerTellsItsClients) {
  auto server = Listen(certificates->server);
  auto client = Connect(*server, certificates->authorityFile, "localhost");
  TlsSeen s, c;
  ASSERT_TRUE(PollTlsUntil(server.get(), s, client.get(), c, [&] { return BothConnected(s, c); }));
  // The server is not polled after this, so Stop itself has to send the reason the client is to
  // hear.
  server->Stop();
  EXPECT_FALSE(server->IsRunning());
  ASSERT_TRUE(PollTlsUntil(nullptr, s, client.get(), c, [&] { return c.Has(TransportEvent::Type::Disconnected); }));
  EXPECT_EQ(c.First(TransportEvent::Type::Disconnected)->reason, DisconnectReason::ServerStopped);
}

TEST_F(TlsTransportTest, RefusesAServerItCannotTrust) {
  struct Case {
    const char* name;
    const ::TestSupport::TestCertificates::Pair* serverPair;
    std::string authority;
    std::string host;
    const char* why;  // OpenSSL's own words in the log line
  };
  // The wrongHost pair appears twice because a host name and an IP address are matched by
  // different checks, with different messages. The texts are OpenSSL's, so a library that words
  // them otherwise fails this test.
  const std::vector<Case> cases = {
      {"an authority we do not trust", &certificates->server, certificates->otherAuthorityFile, "localhost",
       "unable to get local issuer certificate"},
      {"a certificate for another host", &certificates->wrongHost, certificates->authorityFile, "localhost",
       "hostname mismatch"},
      {"a certificate for another address", &certificates->wrongHost, certificates->authorityFile, "127.0.0.1",
       "IP address mismatch"},
      {"a name the certificate does not hold", &certificates->server, certificates->authorityFile, "roadhaven.invalid",
       "hostname mismatch"},
      {"an expired certificate", &certificates->expired, certificates->authorityFile, "localhost",
       "certificate has expired"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Two cases expect "hostname mismatch"; without the clearing, a line left by the earlier one
    // could satisfy the later one.
    log.Clear();
    auto server = Listen(*k.serverPair);
    auto client = Connect(*server, k.authority, k.host);
    ASSERT_TRUE(server && client);
    TlsSeen s, c;
    ASSERT_TRUE(
        PollTlsUntil(server.get(), s, client.get(), c, [&] { return c.Has(TransportEvent::Type::Disconnected); }));
    EXPECT_EQ(c.First(TransportEvent::Type::Disconnected)->reason, DisconnectReason::ConnectionFailed);
    EXPECT_FALSE(c.Has(TransportEvent::Type::Connected));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, k.why)) << "no log line saying '" << k.why << "'";
    // The server never takes the refused client for a peer.
    PollTlsRounds(server.get(), s, nullptr, c, 2000);
    EXPECT_FALSE(s.Has(TransportEvent::Type::Connected));
    EXPECT_FALSE(client->Send(0, Delivery::ReliableOrdered, AsBytes("password")));
  }
}

TEST_F(TlsTransportTest, AFrameOverTheCapDropsThePeerWithALogLine) {
  // The cap of 1024 is the server's; the client keeps its default of 4 MiB, so it agrees to send
  // the 1025 bytes that the server then refuses.
  auto server = Listen(certificates->server, 1024);
  auto client = Connect(*server, certificates->authorityFile, "localhost");
  TlsSeen s, c;
  ASSERT_TRUE(PollTlsUntil(server.get(), s, client.get(), c, [&] { return BothConnected(s, c); }));
  ASSERT_TRUE(client->Send(0, Delivery::ReliableOrdered, AsBytes(std::string(1024, 'a'))));
  ASSERT_TRUE(client->Send(0, Delivery::ReliableOrdered, AsBytes(std::string(1025, 'b'))));
  ASSERT_TRUE(
      PollTlsUntil(server.get(), s, client.get(), c, [&] { return c.Has(TransportEvent::Type::Disconnected); }));
  // The message exactly at the cap came first and is still delivered, although the connection ends
  // on the next one.
  EXPECT_EQ(s.Texts(), std::vector<std::string>{std::string(1024, 'a')});
  EXPECT_EQ(s.First(TransportEvent::Type::Disconnected)->reason, DisconnectReason::MalformedData);
  EXPECT_EQ(c.First(TransportEvent::Type::Disconnected)->reason, DisconnectReason::MalformedData);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "a frame of 1025 bytes is over the cap of 1024"));
  // A sender never puts a message over its own cap on the wire.
  EXPECT_FALSE(server->Send(s.First(TransportEvent::Type::Connected)->peer, Delivery::ReliableOrdered,
                            AsBytes(std::string(1025, 'c'))));
}

TEST_F(TlsTransportTest, APeerSendingGarbageIsDroppedAndTheServerGoesOn) {
  auto server = Listen(certificates->server);
  const int raw = ConnectRawTcp(server->BoundPort());
  ASSERT_GE(raw, 0);
  const std::string garbage = "GET / HTTP/1.0\r\n\r\n";
  // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE, which
  // would end the test process.
  ASSERT_EQ(::send(raw, garbage.data(), garbage.size(), MSG_NOSIGNAL), static_cast<ssize_t>(garbage.size()));
  TlsSeen s, c;
  // A failed handshake leaves no Connected event to wait for, so the log line is the sign that the
  // server has dealt with the bytes.
  EXPECT_TRUE(PollTlsUntil(server.get(), s, nullptr, c,
                           [&] { return log.Contains(LogLevel::Warning, "the TLS handshake failed"); }));
  EXPECT_FALSE(s.Has(TransportEvent::Type::Connected));
  ::close(raw);

  // `s` is used again, which works because it was just shown to hold no Connected event: the one
  // awaited next must be this client's.
  auto client = Connect(*server, certificates->authorityFile, "localhost");
  ASSERT_TRUE(PollTlsUntil(server.get(), s, client.get(), c, [&] { return BothConnected(s, c); }));
  EXPECT_EQ(server->ConnectedCount(), 1u);
}

TEST_F(TlsTransportTest, APeerSendingGarbageInsideTlsIsDropped) {
  // A client of our own on OpenSSL, which can put any bytes in the encrypted stream.
  auto server = Listen(certificates->server);
  const int raw = ConnectRawTcp(server->BoundPort());
  ASSERT_GE(raw, 0);
  ::fcntl(raw, F_SETFL, ::fcntl(raw, F_GETFL) | O_NONBLOCK);
  // A client context does not verify the server's certificate by default, so this handshake needs
  // no authority file.
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  SSL* ssl = SSL_new(context);
  SSL_set_fd(ssl, raw);
  TlsSeen s, c;
  // SSL_connect runs inside the condition, between rounds of polling the server. The socket is
  // non-blocking, so an unfinished handshake returns at once; a blocking call would wait for a
  // server that this same thread has to poll.
  ASSERT_TRUE(PollTlsUntil(server.get(), s, nullptr, c, [&] { return SSL_connect(ssl) == 1; }));
  // In TLS 1.3 the client finishes its handshake before the server has read the last message of
  // it, so the server's event is awaited separately.
  ASSERT_TRUE(PollTlsUntil(server.get(), s, nullptr, c, [&] { return s.Has(TransportEvent::Type::Connected); }));
  // The length is right, 3 for the kind byte and two more, so the frame is complete and the kind
  // is what gets it refused.
  const uint8_t frame[] = {3, 0, 0, 0, 9, 1, 2};  // a kind no frame has
  ASSERT_EQ(SSL_write(ssl, frame, sizeof frame), static_cast<int>(sizeof frame));
  ASSERT_TRUE(PollTlsUntil(server.get(), s, nullptr, c, [&] { return s.Has(TransportEvent::Type::Disconnected); }));
  EXPECT_EQ(s.First(TransportEvent::Type::Disconnected)->reason, DisconnectReason::MalformedData);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "it sent bytes that are not a frame"));
  EXPECT_EQ(server->ConnectedCount(), 0u);
  // SSL_set_fd leaves the descriptor with the caller: SSL_free does not close it, hence the close
  // of its own.
  SSL_free(ssl);
  SSL_CTX_free(context);
  ::close(raw);
}

TEST_F(TlsTransportTest, APeerPastTheLimitIsToldItWasRejected) {
  auto server = Listen(certificates->server, 4u << 20, 1);
  auto first = Connect(*server, certificates->authorityFile, "localhost");
  TlsSeen s, c1, c2;
  ASSERT_TRUE(PollTlsUntil(server.get(), s, first.get(), c1, [&] { return BothConnected(s, c1); }));
  // The limit is 1. From here `first` is no longer polled, but it stays alive and keeps the single
  // place taken, so the count is still 1 at the end.
  auto second = Connect(*server, certificates->authorityFile, "localhost");
  ASSERT_TRUE(
      PollTlsUntil(server.get(), s, second.get(), c2, [&] { return c2.Has(TransportEvent::Type::Disconnected); }));
  EXPECT_EQ(c2.First(TransportEvent::Type::Disconnected)->reason, DisconnectReason::ConnectionRejected);
  EXPECT_EQ(server->ConnectedCount(), 1u);
}

TEST_F(TlsTransportTest, ANetworkManagerServesAndJoinsOverTls) {
  // Both callbacks run before StartServer and StartClient, so the settings are in place when the
  // managers start. They need no captures because `certificates` is static.
  NetTest::ExpectManagersJoin(
      [](NetGameManager& server) {
        server.tls.enabled = true;
        server.tls.certificateFile = certificates->server.certificateFile;
        server.tls.privateKeyFile = certificates->server.keyFile;
      },
      [](NetGameManager& client) {
        client.tls.enabled = true;
        client.tls.authorityFile = certificates->authorityFile;
        client.tls.hostName = "localhost";
      });
}

}  // namespace
}  // namespace Engine
