#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/net/TlsConnection.h"
#include "engine/net/TlsEndpoint.h"

namespace Engine {

// The peers of a transport over TLS (TlsTransport, WebSocketTransport), by number: a server's are
// numbered from 1 as they are accepted, a client's one server is peer 0. `Peer` holds its
// connection as `link`; what else it keeps is the transport's.
template <class Peer>
class TlsPeerTable {
 public:
  // The peer a caller names: any of a server's, always the server for a client; null if gone.
  Peer* Find(const TlsEndpoint& endpoint, int64_t number) {
    auto it = peers_.find(endpoint.IsServerSide() ? number : 0);
    return it == peers_.end() ? nullptr : it->second.get();
  }
  std::string Address(const TlsEndpoint& endpoint, int64_t number) const {
    if (!endpoint.IsServerSide()) return {};
    auto it = peers_.find(number);
    return it == peers_.end() ? std::string() : it->second->link->Address();
  }
  void Add(int64_t number, std::unique_ptr<Peer> peer) { peers_[number] = std::move(peer); }
  // Takes the connections the endpoint has waiting, each made a peer by `make(link)`.
  template <class Make>
  void Accept(const TlsEndpoint& endpoint, Make make) {
    endpoint.Accept([this] { return peers_.size(); },
                    [&](std::unique_ptr<TlsConnection> link) { peers_[next_++] = make(std::move(link)); });
  }
  // `serve(number, peer)` for each peer; serving may drop that peer, never another.
  template <class Serve>
  void ForEach(Serve serve) {
    for (auto it = peers_.begin(); it != peers_.end();) {
      auto next = std::next(it);
      serve(it->first, *it->second);
      it = next;
    }
  }
  // `drop(number, peer)` until none is left; `drop` erases the peer it is given.
  template <class Drop>
  void DropAll(Drop drop) {
    while (!peers_.empty()) drop(peers_.begin()->first, *peers_.begin()->second);
  }
  void Erase(int64_t number) { peers_.erase(number); }
  template <class Counted>
  size_t Count(Counted counted) const {
    size_t n = 0;
    for (const auto& [number, peer] : peers_) n += counted(*peer) ? 1 : 0;
    return n;
  }

 private:
  std::map<int64_t, std::unique_ptr<Peer>> peers_;
  int64_t next_ = 1;
};

}  // namespace Engine
