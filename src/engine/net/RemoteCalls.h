#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/net/NetSerializer.h"

namespace Engine {

class NetworkBehaviour;

enum class RemoteCallDirection : uint8_t {
  ToServer = 0,      // sent by the owning client; runs on the server (a call made on the server runs there)
  ToAllClients = 1,  // sent by the server or by the owner (relayed); runs on every client with the object
  ToOwner = 2,       // sent by the server; runs on the owning client only
};

// The remote calls of one networked behaviour, registered by name in the same order on every
// peer (their index is their number on the wire). Arguments travel in their NetSerializer form.
class RemoteCalls {
 public:
  struct Entry {
    std::string name;
    RemoteCallDirection direction;
    Delivery delivery;
    std::type_index signature;
    std::function<void(NetReader&)> invoke;  // reads every argument, then runs the target
    std::function<void(NetReader&)> check;   // reads every argument and runs nothing (before a relay)
  };

  explicit RemoteCalls(NetworkBehaviour* owner) : owner_(owner) {}

  template <class B, class... P>
  void ToServer(std::string name, void (B::*fn)(P...), Delivery d = Delivery::ReliableOrdered) {
    AddMember(std::move(name), RemoteCallDirection::ToServer, d, fn);
  }
  template <class B, class... P>
  void ToAllClients(std::string name, void (B::*fn)(P...), Delivery d = Delivery::ReliableOrdered) {
    AddMember(std::move(name), RemoteCallDirection::ToAllClients, d, fn);
  }
  template <class B, class... P>
  void ToOwner(std::string name, void (B::*fn)(P...), Delivery d = Delivery::ReliableOrdered) {
    AddMember(std::move(name), RemoteCallDirection::ToOwner, d, fn);
  }
  // A call bound to any function (components registering at set-up).
  template <class... P>
  void Add(std::string name, RemoteCallDirection direction, std::function<void(P...)> fn,
           Delivery d = Delivery::ReliableOrdered) {
    AddEntry(
        std::move(name), direction, d, typeid(std::tuple<std::decay_t<P>...>),
        [fn = std::move(fn)](NetReader& r) {
          std::tuple<std::decay_t<P>...> args{NetSerializer<std::decay_t<P>>::Read(r)...};
          r.ExpectEnd();
          std::apply(fn, std::move(args));
        },
        &Check<P...>);
  }

  const Entry* Find(std::string_view name, uint32_t* index = nullptr) const;
  const Entry* At(uint32_t index) const { return index < entries_.size() ? &entries_[index] : nullptr; }
  size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  template <class B, class... P>
  void AddMember(std::string name, RemoteCallDirection direction, Delivery d, void (B::*fn)(P...)) {
    static_assert(std::is_base_of_v<NetworkBehaviour, B>);
    B* target = dynamic_cast<B*>(owner_);
    if (!target) throw std::logic_error("remote call " + name + " registered on a behaviour of another class");
    AddEntry(
        std::move(name), direction, d, typeid(std::tuple<std::decay_t<P>...>),
        [target, fn](NetReader& r) {
          std::tuple<std::decay_t<P>...> args{NetSerializer<std::decay_t<P>>::Read(r)...};
          r.ExpectEnd();
          std::apply([&](auto&&... a) { (target->*fn)(std::forward<decltype(a)>(a)...); }, std::move(args));
        },
        &Check<P...>);
  }
  template <class... P>
  static void Check(NetReader& r) {
    [[maybe_unused]] std::tuple<std::decay_t<P>...> args{NetSerializer<std::decay_t<P>>::Read(r)...};
    r.ExpectEnd();
  }
  void AddEntry(std::string name, RemoteCallDirection direction, Delivery d, std::type_index signature,
                std::function<void(NetReader&)> invoke, void (*check)(NetReader&));

  NetworkBehaviour* owner_;
  std::vector<Entry> entries_;
};

}  // namespace Engine
