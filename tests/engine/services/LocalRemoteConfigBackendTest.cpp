/*
 * Tests the remote config backend that reads from a local file or from an HTTP endpoint on the
 * loopback interface. File cases write JSON into a temporary folder and fetch once; endpoint cases
 * run a real HTTP server in the process, or aim at a closed port. One test also plugs the backend
 * into the RemoteConfig service and follows a value through worker fetch, main loop step and
 * activation. Addresses outside loopback are refused by the parser, and by the backend's
 * constructor before any fetch.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "engine/core/Engine.h"
#include "engine/services/LocalRemoteConfigBackend.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceTestSupport.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// Takes the settings by value, so a caller can change one field and call again. A refused endpoint
// throws from the constructor here, not from Fetch.
RemoteFetchResult FetchOnce(LocalRemoteConfigSettings settings) {
  LocalRemoteConfigBackend backend(std::move(settings));
  return backend.Fetch();
}

TEST(LocalRemoteConfigBackend, ReadsTheFileNamedBySetting) {
  Testing::TempFolder folder;
  Testing::WriteText(folder / "remote.json", R"({"version": 1, "values": {"fuelCost": 12, "raceMult": 1.1}})");
  LocalRemoteConfigSettings settings;
  settings.file = folder / "remote.json";
  RemoteFetchResult r = FetchOnce(settings);
  ASSERT_EQ(r.kind, RemoteFetchResult::Kind::Success) << r.message;
  EXPECT_EQ(r.values.at("fuelCost"), 12);
}

TEST(LocalRemoteConfigBackend, BadFilesFail) {
  Testing::TempFolder folder;
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
  } cases[] = {
      {"missing", nullptr},
      {"not json", "{fuelCost: 12"},
      {"no version", R"({"values": {}})"},
      {"other version", R"({"version": 2, "values": {}})"},
      {"values not an object", R"({"version": 1, "values": [1]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LocalRemoteConfigSettings settings;
    settings.file = folder / "remote.json";
    // The cases share one path, so the file of the case before must go first. Otherwise "missing"
    // would depend on its place in the list. Removing a file that is not there is no error.
    std::filesystem::remove(settings.file);
    if (c.text) Testing::WriteText(settings.file, c.text);
    EXPECT_EQ(FetchOnce(settings).kind, RemoteFetchResult::Kind::Error);
  }
  LocalRemoteConfigSettings small;
  small.file = folder / "remote.json";
  // The text below has 28 characters and the version and values shape the backend expects, so the
  // 8 byte limit is what makes this fetch fail.
  small.maxBytes = 8;
  Testing::WriteText(small.file, R"({"version": 1, "values": {}})");
  EXPECT_EQ(FetchOnce(small).kind, RemoteFetchResult::Kind::Error) << "larger than the limit";
}

TEST(LoopbackEndpoint, AcceptsOnlyLoopbackHttpAddresses) {
  struct Case {
    const char* url;
    bool accepted;
  } cases[] = {
      {"http://127.0.0.1:8080/remote", true},
      {"http://127.0.0.1/", true},
      {"http://127.1.2.3:1", true},
      {"http://[::1]:9000/config?x=1", true},
      {"http://localhost:8080/", false},
      {"http://10.0.0.1:8080/", false},
      {"http://255.255.255.255/", false},
      {"http://0.0.0.0:80/", false},
      {"https://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"http://127.0.0.1@example.org/", false},
      {"http://127.0.0.1:0/", false},
      {"http://127.0.0.1:70000/", false},
      {"http://127.0.0.1/a\r\nHost: x", false},
      {"http://[::ffff:10.0.0.1]/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    std::string error;
    auto endpoint = LoopbackEndpoint::Parse(c.url, error);
    EXPECT_EQ(endpoint.has_value(), c.accepted) << error;
    if (!c.accepted) {
      EXPECT_FALSE(error.empty());
    }
  }
  std::string error;
  auto v6 = LoopbackEndpoint::Parse("http://[::1]:9000/config?x=1", error);
  ASSERT_TRUE(v6);
  // The host comes back without its brackets, and the path keeps its query string.
  EXPECT_EQ(v6->host, "::1");
  EXPECT_EQ(v6->port, 9000);
  EXPECT_EQ(v6->path, "/config?x=1");
}

TEST(LocalRemoteConfigBackend, RefusesAnEndpointOffThisMachine) {
  LocalRemoteConfigSettings settings;
  settings.endpoint = "http://192.168.1.20:8080/remote";
  EXPECT_THROW(LocalRemoteConfigBackend{settings}, std::invalid_argument);
}

// An HTTP server on 127.0.0.1, on a port the system picks, for the length of a test.
class LoopbackServer {
 public:
  LoopbackServer() {
    // Binding happens before the thread starts, so the port is known when the constructor returns
    // and Url() can be used at once. A failed bind gives a port below zero, which the test checks
    // for before it goes on.
    port_ = server_.bind_to_any_port("127.0.0.1");
    listening_ = std::async(std::launch::async, [this] { server_.listen_after_bind(); });
  }
  // Tries up to 500 times with a 10 ms wait, about 5 seconds, before it reports a failure.
  ~LoopbackServer() {
    // stop() only takes once the accept loop runs: retry, bounded.
    for (int i = 0; i < 500; ++i) {
      server_.stop();
      if (listening_.wait_for(10ms) == std::future_status::ready) return;
    }
    ADD_FAILURE() << "the test server did not stop";
  }
  httplib::Server& Server() { return server_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Port() const { return port_; }

 private:
  httplib::Server server_;
  int port_ = -1;
  // Declared last, so it is destroyed first: the future of a std::async task waits for that task,
  // and the accept loop must have ended before server_ goes.
  std::future<void> listening_;
};

TEST(LocalRemoteConfigBackend, FetchesFromALoopbackEndpoint) {
  LoopbackServer server;
  ASSERT_GT(server.Port(), 0);
  int throttleNext = 1;
  server.Server().Get("/remote", [&](const httplib::Request&, httplib::Response& res) {
    // The first request sees 1 and is throttled; the next sees 0 and gets the values.
    if (throttleNext-- > 0) {
      res.status = 429;
      res.set_header("Retry-After", "120");
      return;
    }
    res.set_content(R"({"version": 1, "values": {"fuelCost": 12, "raceMult": 1.1}})", "application/json");
  });
  server.Server().Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });

  LocalRemoteConfigSettings settings;
  settings.endpoint = server.Url("/remote");
  settings.timeout = 5000ms;
  LocalRemoteConfigBackend backend(settings);
  RemoteFetchResult throttled = backend.Fetch();
  EXPECT_EQ(throttled.kind, RemoteFetchResult::Kind::Throttled);
  EXPECT_EQ(throttled.retryAfter, 120s);

  // Through the service: worker fetch, then the main loop applies it.
  World world;
  RemoteConfig& remote = world.Service<RemoteConfig>();
  // A new backend on the same endpoint. The direct fetch above has used up the single 429 reply,
  // so this one receives the JSON.
  remote.SetBackend(std::make_unique<LocalRemoteConfigBackend>(settings));
  remote.SetDefaultsAsync({{"fuelCost", RemoteValue::FromInt(10)}, {"raceMult", RemoteValue::FromDouble(1.0)}});
  std::optional<AsyncOutcome> outcome;
  remote.FetchAsync(0s, [&](AsyncOutcome o) { outcome = o; });
  ASSERT_TRUE(remote.WaitForWorker(10s));
  world.Step(0.016f);
  ASSERT_EQ(outcome, AsyncOutcome::Completed);
  // The value is readable as soon as this returns; the read below needs no further step of the
  // world.
  remote.ActivateAsync();
  EXPECT_EQ(remote.GetLong("fuelCost"), 12);

  settings.endpoint = server.Url("/broken");
  EXPECT_EQ(FetchOnce(settings).kind, RemoteFetchResult::Kind::Error);
}

TEST(LocalRemoteConfigBackend, ANothingListeningEndpointFails) {
  // Take a free port, then close it again: nothing answers there.
  int port = 0;
  {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // The zeroed address leaves the port at 0, which asks the system for a free one. getsockname
    // then reads back the chosen port, in network byte order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    port = ntohs(address.sin_port);
    ::close(fd);
  }
  ASSERT_GT(port, 0);
  LocalRemoteConfigSettings settings;
  settings.endpoint = "http://127.0.0.1:" + std::to_string(port) + "/remote";
  settings.timeout = 2000ms;
  EXPECT_EQ(FetchOnce(settings).kind, RemoteFetchResult::Kind::Error);
}

}  // namespace
}  // namespace Engine
