/*
 * Runs WebSocket transports against each other over TLS on the loopback address, and against a
 * hand-driven TLS client that can send what a proper transport would not. Everything is driven
 * from the test body: PollUntil is given the transports, each paired with a record of its events,
 * and a condition to wait for, and the checks then read those records and the captured log. The
 * tests go from plain exchange and closing, through refused certificates, broken peers, pings and
 * the connection limit, to the factory and the network managers that choose this transport.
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
#include "engine/net/TransportFactory.h"
#include "engine/net/WebSocketHandshake.h"
#include "engine/net/WebSocketTransport.h"
#include "support/TestCertificates.h"

namespace Engine {
namespace {

using NetTest::AsBytes;
using NetTest::PollUntil;
using Seen = NetTest::SeenEvents;

// A TLS client of the test's own on OpenSSL, which can put any bytes in the encrypted stream.
class RawTlsPeer {
 public:
  // Sets up the socket and the TLS state but sends no TLS bytes; Handshake does that, and has to
  // succeed before Write or Read is of use.
  explicit RawTlsPeer(uint16_t port) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port);
    // Connects while the socket still blocks: the system completes a TCP connection for a
    // listening socket before the server accepts it, so this needs no polling. The socket is made
    // non-blocking right after, because a blocking TLS call would wait for a server that the same
    // test body has to poll.
    connected_ = socket_ >= 0 && ::connect(socket_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL) | O_NONBLOCK);
    context_ = SSL_CTX_new(TLS_client_method());
    ssl_ = SSL_new(context_);
    SSL_set_fd(ssl_, socket_);
  }
  // SSL_set_fd leaves the socket's ownership with the caller, so freeing the TLS object does not
  // close it and it is closed here by hand.
  ~RawTlsPeer() {
    SSL_free(ssl_);
    SSL_CTX_free(context_);
    if (socket_ >= 0) ::close(socket_);
  }
  // A copy would free the same TLS objects and close the same socket twice.
  RawTlsPeer(const RawTlsPeer&) = delete;
  RawTlsPeer& operator=(const RawTlsPeer&) = delete;

  bool Connected() const { return connected_; }
  // One step of the handshake. False can mean just that the server's part has not come yet, so it
  // is called again and again as a PollUntil condition.
  bool Handshake() { return SSL_connect(ssl_) == 1; }
  // True only if OpenSSL took all the bytes in this one call; there is no retry, which suits the
  // short texts sent here.
  bool Write(const std::string& bytes) {
    return SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
  }
  // Reads what has come; false once the server closed.
  bool Read(std::string& into) {
    char buffer[4096];
    // Takes at most 4096 bytes a call and appends them, so a longer answer builds up over repeated
    // calls.
    const int n = SSL_read(ssl_, buffer, sizeof buffer);
    if (n > 0) into.append(buffer, static_cast<size_t>(n));
    // With nothing to read yet the result is still true and the text unchanged; a caller has to
    // look at the text to know whether anything came.
    return n > 0 || SSL_get_error(ssl_, n) == SSL_ERROR_WANT_READ;
  }

 private:
  int socket_ = -1;
  bool connected_ = false;
  SSL_CTX* context_ = nullptr;
  SSL* ssl_ = nullptr;
};

class WebSocketTransportTest : public ::testing::Test {
 protected:
  // One set of certificates serves the whole suite. It is made before the first test and kept
  // behind a pointer, so nothing is created during static initialization.
  static void SetUpTestSuite() { certificates = new ::TestSupport::TestCertificates(); }
  static void TearDownTestSuite() {
    delete certificates;
    certificates = nullptr;
  }

  static TlsSettings ServerTls() {
    TlsSettings settings;
    settings.enabled = true;
    settings.certificateFile = certificates->server.certificateFile;
    settings.privateKeyFile = certificates->server.keyFile;
    return settings;
  }
  static TlsSettings ClientTls(const std::string& authority) {
    TlsSettings settings;
    settings.enabled = true;
    settings.authorityFile = authority;
    settings.hostName = "localhost";
    return settings;
  }
  // Port 0 lets the system pick a free one, which Connect then reads from BoundPort. A failure is
  // recorded with EXPECT, since ASSERT cannot be used in a function that returns a value, and the
  // null result still reaches the caller.
  std::unique_ptr<WebSocketTransport> Listen(size_t cap = 4u << 20, int32_t maxConnections = 4) {
    std::string error;
    auto server = WebSocketTransport::Listen(ServerTls(), "127.0.0.1", 0, maxConnections, cap, error);
    EXPECT_TRUE(server) << error;
    return server;
  }
  // The default authority is read at each call and not when the class is defined, so it sees the
  // certificates that SetUpTestSuite made.
  std::unique_ptr<WebSocketTransport> Connect(const WebSocketTransport& server, size_t cap = 4u << 20,
                                              const std::string& authority = certificates->authorityFile) {
    std::string error;
    auto client = WebSocketTransport::Connect(ClientTls(authority), "127.0.0.1", server.BoundPort(), cap, error);
    EXPECT_TRUE(client) << error;
    return client;
  }

  static ::TestSupport::TestCertificates* certificates;
  // GoogleTest builds a new fixture for every test, so each one starts with a capture of its own.
  LogCapture log;
};
::TestSupport::TestCertificates* WebSocketTransportTest::certificates = nullptr;

TEST_F(WebSocketTransportTest, ExchangesMessagesInOrderBothWaysAndCarriesTheReasonItClosesWith) {
  auto server = Listen();
  auto client = Connect(*server);
  ASSERT_TRUE(server && client);
  EXPECT_TRUE(client->IsSecure());
  Seen s, c;
  const auto both = std::vector<std::pair<Transport*, Seen*>>{{server.get(), &s}, {client.get(), &c}};
  ASSERT_TRUE(PollUntil(
      both, [&] { return s.Has(TransportEvent::Type::Connected) && c.Has(TransportEvent::Type::Connected); }));
  // The server needs this id to address the client, while the client addresses the server as peer
  // 0.
  const int64_t peer = s.First(TransportEvent::Type::Connected)->peer;
  EXPECT_EQ(server->PeerAddress(peer), "127.0.0.1");
  // Short ones, ones past the 16-bit length and past a TLS record, and every delivery: all
  // reliable and in order.
  std::vector<std::string> sent;
  for (int i = 0; i < 40; ++i) {
    // Every tenth message is 70009 to 70039 bytes before its number is added, beyond the 65535
    // that a 16-bit length holds. The others go from 0 to 494, which covers both shorter length
    // forms: 104 for i = 8, 130 for i = 10.
    const size_t size = i % 10 == 9 ? 70000 + static_cast<size_t>(i) : static_cast<size_t>(i * 13);
    sent.push_back(std::string(size, static_cast<char>('a' + i % 26)) + std::to_string(i));
  }
  for (size_t i = 0; i < sent.size(); ++i) {
    const Delivery delivery = i % 2 == 0 ? Delivery::ReliableOrdered : Delivery::Sequenced;
    ASSERT_TRUE(client->Send(0, delivery, AsBytes(sent[i])));
    // The server sends the list backwards, so the two directions carry different sequences and a
    // mix-up between them would show.
    ASSERT_TRUE(server->Send(peer, delivery, AsBytes(sent[sent.size() - 1 - i])));
  }
  ASSERT_TRUE(PollUntil(both, [&] { return s.Texts().size() == sent.size() && c.Texts().size() == sent.size(); }));
  EXPECT_EQ(s.Texts(), sent);
  EXPECT_EQ(c.Texts(), std::vector<std::string>(sent.rbegin(), sent.rend()));

  server->Disconnect(peer, DisconnectReason::VersionMismatch);
  ASSERT_TRUE(PollUntil(both, [&] { return c.Has(TransportEvent::Type::Disconnected); }));
  EXPECT_EQ(c.First(TransportEvent::Type::Disconnected)->reason, DisconnectReason::VersionMismatch);
  EXPECT_EQ(server->ConnectedCount(), 0u);
  // The side that calls Disconnect gets no Disconnected event for it; only the other side does.
  EXPECT_FALSE(s.Has(TransportEvent::Type::Disconnected));
}

TEST_F(WebSocketTransportTest, ClosingOrStoppingIsHeardOnTheOtherSide) {
  auto server = Listen();
  auto leaving = Connect(*server);
  auto staying = Connect(*server);
  Seen s, l, st;
  const auto all =
      std::vector<std::pair<Transport*, Seen*>>{{server.get(), &s}, {leaving.get(), &l}, {staying.get(), &st}};
  // Both clients must be in before one leaves, or the server would have no connection to report as
  // ended.
  ASSERT_TRUE(PollUntil(all, [&] { return s.Count(TransportEvent::Type::Connected) == 2; }));
  leaving->Stop();
  ASSERT_TRUE(PollUntil(all, [&] { return s.Has(TransportEvent::Type::Disconnected); }));
  EXPECT_EQ(s.First(TransportEvent::Type::Disconnected)->reason, DisconnectReason::RemoteConnectionClose);
  server->Stop();
  // Only the remaining client is polled now, so the reason must already have been sent by the time
  // Stop returned.
  ASSERT_TRUE(PollUntil({{staying.get(), &st}}, [&] { return st.Has(TransportEvent::Type::Disconnected); }));
  EXPECT_EQ(st.First(TransportEvent::Type::Disconnected)->reason, DisconnectReason::ServerStopped);
}

// The same certificate checks as the TLS transport's: an untrusted server is refused.
TEST_F(WebSocketTransportTest, RefusesAServerItCannotTrust) {
  auto server = Listen();
  // The client trusts a different authority from the one the other tests use for this server, so
  // its certificate check has to fail.
  auto client = Connect(*server, 4u << 20, certificates->otherAuthorityFile);
  Seen s, c;
  ASSERT_TRUE(
      PollUntil({{server.get(), &s}, {client.get(), &c}}, [&] { return c.Has(TransportEvent::Type::Disconnected); }));
  EXPECT_EQ(c.First(TransportEvent::Type::Disconnected)->reason, DisconnectReason::ConnectionFailed);
  // The client gives up before any upgrade, so the server must not announce a peer that never got
  // that far.
  EXPECT_FALSE(s.Has(TransportEvent::Type::Connected));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused the server 127.0.0.1 as localhost"));
}

// Peers that break the protocol are closed, each with its log line, while a good one goes on.
TEST_F(WebSocketTransportTest, APeerThatSendsGarbageIsDroppedWhileTheOthersStay) {
  auto server = Listen(1000);
  auto good = Connect(*server, 1000);
  // This client's own cap is far above the server's, so its 1001-byte message goes out and it is
  // the server that refuses it.
  auto oversized = Connect(*server, 1u << 20);
  Seen s, g, o;
  const auto all =
      std::vector<std::pair<Transport*, Seen*>>{{server.get(), &s}, {good.get(), &g}, {oversized.get(), &o}};
  ASSERT_TRUE(
      PollUntil(all, [&] { return g.Has(TransportEvent::Type::Connected) && o.Has(TransportEvent::Type::Connected); }));

  // A message over the server's cap.
  ASSERT_TRUE(oversized->Send(0, Delivery::ReliableOrdered, AsBytes(std::string(1001, 'x'))));
  ASSERT_TRUE(PollUntil(all, [&] { return o.Has(TransportEvent::Type::Disconnected); }));
  EXPECT_EQ(o.First(TransportEvent::Type::Disconnected)->reason, DisconnectReason::MalformedData);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is over the cap of 1000"));

  struct Garbage {
    const char* name;
    std::string request;  // empty: a proper upgrade
    std::string after;
    std::string logged;
  };
  const std::string key = WebSocketHandshake::NewKey();
  // The first two rows fail in the request and the last two in a frame after a good upgrade. The
  // filler row is 19 + 9000 = 9019 bytes with no empty line, past 8192. In the frames, 0x02 is a
  // length of 2 without the mask bit, and 0x85 is the final-frame bit plus opcode 5. Their lengths
  // are passed explicitly because a zero byte would otherwise end the string.
  for (const Garbage& bad :
       {Garbage{"not an upgrade", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", "", "no upgrade"},
        Garbage{"an oversized head", "GET / HTTP/1.1\r\nX: " + std::string(9000, 'a'), "", "over 8192"},
        Garbage{"an unmasked frame", "", std::string("\x82\x02hi", 4), "not masked"},
        Garbage{"a bad opcode", "", std::string("\x85\x80\0\0\0\0", 6), "unknown opcode 5"}}) {
    SCOPED_TRACE(bad.name);
    RawTlsPeer raw(server->BoundPort());
    ASSERT_TRUE(raw.Connected());
    // The raw client is not in the list of transports; it moves on only when the condition calls
    // it, in turn with the polling of the server.
    ASSERT_TRUE(PollUntil(all, [&] { return raw.Handshake(); }));
    // Earlier peers have already left Disconnected events, so the drop of this one shows only as a
    // rise over the count taken before it sends anything.
    const size_t before = s.Count(TransportEvent::Type::Disconnected);
    ASSERT_TRUE(raw.Write(bad.request.empty() ? WebSocketHandshake::Request("localhost", 1, key) : bad.request));
    std::string answer;
    if (bad.request.empty()) {
      ASSERT_TRUE(PollUntil(all, [&] { return raw.Read(answer) && answer.find("\r\n\r\n") != std::string::npos; }));
      // rfind with position 0 looks only at the start, so this asks whether the answer begins with
      // that text.
      EXPECT_EQ(answer.rfind("HTTP/1.1 101", 0), 0u) << answer;
      ASSERT_TRUE(raw.Write(bad.after));
      ASSERT_TRUE(PollUntil(all, [&] { return s.Count(TransportEvent::Type::Disconnected) > before; }));
    } else {
      // Waits for the server to close, not just to answer, and meanwhile the reads collect the
      // refusal. Both are required: the 400 has to arrive before the end.
      ASSERT_TRUE(PollUntil(all, [&] { return !raw.Read(answer); }));
      EXPECT_EQ(answer.rfind("HTTP/1.1 400", 0), 0u) << answer;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, bad.logged));
  }
  // The good peer is still served.
  const int64_t goodPeer = s.First(TransportEvent::Type::Connected)->peer;
  ASSERT_TRUE(good->Send(0, Delivery::ReliableOrdered, AsBytes("still here")));
  ASSERT_TRUE(server->Send(goodPeer, Delivery::ReliableOrdered, AsBytes("and heard")));
  ASSERT_TRUE(PollUntil(all, [&] { return !s.Texts(goodPeer).empty() && !g.Texts().empty(); }));
  EXPECT_EQ(s.Texts(goodPeer), std::vector<std::string>{"still here"});
  EXPECT_EQ(g.Texts(), std::vector<std::string>{"and heard"});
  EXPECT_FALSE(g.Has(TransportEvent::Type::Disconnected));
}

TEST_F(WebSocketTransportTest, APeerThatPingsIsAnsweredWithAPong) {
  auto server = Listen();
  Seen s;
  RawTlsPeer raw(server->BoundPort());
  ASSERT_TRUE(PollUntil({{server.get(), &s}}, [&] { return raw.Handshake(); }));
  const std::string key = WebSocketHandshake::NewKey();
  // The Host field names port 1, which is not the port dialled; the server upgrades the connection
  // all the same.
  ASSERT_TRUE(raw.Write(WebSocketHandshake::Request("localhost", 1, key)));
  std::string answer;
  ASSERT_TRUE(PollUntil({{server.get(), &s}},
                        [&] { return raw.Read(answer) && answer.find("\r\n\r\n") != std::string::npos; }));
  EXPECT_NE(answer.find(WebSocketHandshake::AcceptFor(key)), std::string::npos);
  // Drops the upgrade answer, so that the comparison below sees the pong's bytes alone.
  answer.clear();
  // A masked ping (all-zero key) with the body "ab".
  ASSERT_TRUE(raw.Write(std::string("\x89\x82\0\0\0\0ab", 8)));
  ASSERT_TRUE(PollUntil({{server.get(), &s}}, [&] { return raw.Read(answer) && answer.size() >= 4; }));
  // A pong echoes the ping's body, and its length byte has no mask bit because a server sends
  // unmasked. The literal is split since a and b are hex digits and would otherwise be read as
  // part of the \x02 escape.
  EXPECT_EQ(answer, std::string("\x8a\x02"
                                "ab",
                                4));
}

TEST_F(WebSocketTransportTest, APeerPastTheLimitIsToldItWasRejected) {
  auto server = Listen(4u << 20, 1);
  auto first = Connect(*server);
  Seen s, c1, c2;
  ASSERT_TRUE(
      PollUntil({{server.get(), &s}, {first.get(), &c1}}, [&] { return c1.Has(TransportEvent::Type::Connected); }));
  // Created only after the first client is connected, so it is certain which of the two finds the
  // single place taken.
  auto second = Connect(*server);
  ASSERT_TRUE(
      PollUntil({{server.get(), &s}, {second.get(), &c2}}, [&] { return c2.Has(TransportEvent::Type::Disconnected); }));
  // The refused client learns the real reason and not just that the connection failed.
  EXPECT_EQ(c2.First(TransportEvent::Type::Disconnected)->reason, DisconnectReason::ConnectionRejected);
  EXPECT_EQ(server->ConnectedCount(), 1u);
}

// Without TLS settings a manager set to use WebSockets keeps ENet and says why.
TEST_F(WebSocketTransportTest, TheFactoryChoosesItOnlyOverTls) {
  std::string error;
  TlsSettings none;
  // The true asks for WebSockets, yet a plain transport comes back: a fallback counts as success,
  // with a warning in the log and no error.
  auto plain = ListenTransport(none, true, "127.0.0.1", 0, 4, 1024, error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(dynamic_cast<WebSocketTransport*>(plain.get()), nullptr);
  EXPECT_FALSE(plain->IsSecure());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "with no tls settings this connection keeps ENet"));
  auto server = ListenTransport(ServerTls(), true, "127.0.0.1", 0, 4, 1024, error);
  ASSERT_TRUE(server) << error;
  EXPECT_NE(dynamic_cast<WebSocketTransport*>(server.get()), nullptr);
  EXPECT_NE(ListeningPort(server.get()), 0);
  // Nothing is polled here, so this checks only which type the factory makes and not that the two
  // ends connect.
  auto client = ConnectTransport(ClientTls(certificates->authorityFile), true, "127.0.0.1", ListeningPort(server.get()),
                                 1024, error);
  EXPECT_NE(dynamic_cast<WebSocketTransport*>(client.get()), nullptr);
}

TEST_F(WebSocketTransportTest, ANetworkManagerServesAndJoinsOverWebSockets) {
  NetTest::ExpectManagersJoin(
      [](NetGameManager& server) {
        // Both fields are needed: as the factory test shows, asking for WebSockets without TLS
        // settings would leave the connection on ENet.
        server.tls = ServerTls();
        server.useWebSocket = true;
      },
      [](NetGameManager& client) {
        // The client's settings must name the authority behind the server's certificate, or it
        // would refuse the server and never join.
        client.tls = ClientTls(certificates->authorityFile);
        client.useWebSocket = true;
      });
}

}  // namespace
}  // namespace Engine
