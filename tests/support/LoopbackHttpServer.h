#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <string>

#include <gtest/gtest.h>

namespace TestSupport {

// An HTTP server on 127.0.0.1 at a port the system picks free, answering on its own thread
// until the test ends. It counts the requests it was sent.
class LoopbackHttpServer {
 public:
  LoopbackHttpServer() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
      ++requests;
      return httplib::Server::HandlerResponse::Unhandled;
    });
    listening_ = std::async(std::launch::async, [this] { server_.listen_after_bind(); });
  }
  ~LoopbackHttpServer() {
    // stop() only takes once the accept loop runs: retry, bounded.
    for (int i = 0; i < 500; ++i) {
      server_.stop();
      if (listening_.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready) return;
    }
    ADD_FAILURE() << "the test HTTP server did not stop";
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // Answers GET `path` with `body` and `status`.
  void Serve(const std::string& path, std::string body, int status = 200,
             const std::string& contentType = "image/png") {
    server_.Get(path, [body = std::move(body), status, contentType](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, contentType);
    });
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Port() const { return port_; }

  std::atomic<int> requests{0};

 private:
  httplib::Server server_;
  int port_ = 0;
  std::future<void> listening_;
};

}  // namespace TestSupport
