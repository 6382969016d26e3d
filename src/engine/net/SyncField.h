#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/net/NetSerializer.h"
#include "engine/net/SyncElement.h"

namespace Engine {

// A value the server (or, in relay mode, the owning client) writes and the observers receive.
// Changes are sent at the field's send interval; `SendNow` sends at this frame's pump instead.
// `onChange(isInitial, value)` runs on every peer where the value changes, the writer included;
// the value that arrives with the spawn runs it with isInitial true.
template <class T>
class SyncField : public SyncElement {
 public:
  explicit SyncField(NetworkBehaviour* owner, T initial = T{}) : SyncElement(owner), value_(std::move(initial)) {}

  const T& Value() const { return value_; }
  operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)

  // False (nothing changes) on a peer that may not write this field.
  bool Set(const T& v) {
    if (!CanWrite()) return false;
    if (Same(value_, v)) return true;
    value_ = v;
    SetLastFromOwner(false);
    MarkDirty();
    onChange.Invoke(false, value_);
    return true;
  }
  SyncField& operator=(const T& v) {
    Set(v);
    return *this;
  }
  // Sends the value at this frame's pump, without waiting for the interval.
  void SendNow() {
    MarkDirty();
    RequestSendNow();
  }

  Event<bool, const T&> onChange;
  std::function<bool(const T&, const T&)> equals;  // custom equality; operator== when empty
  std::function<bool(const T&)> acceptFromOwner;   // relay mode: which owner values the server takes

  void WriteState(NetWriter& w) const override { NetSerializer<T>::Write(w, value_); }
  void ReadState(NetReader& r, bool initial) override {
    T v = NetSerializer<T>::Read(r);
    if (!initial && Same(value_, v)) return;
    value_ = std::move(v);
    onChange.Invoke(initial, value_);
  }
  // The server took this value from the owning client (relay mode): passed on to the others,
  // unless `acceptFromOwner` refuses it (then it is dropped, and the server counts it against
  // the sender).
  bool ReadFromOwner(NetReader& r) override {
    T v = NetSerializer<T>::Read(r);
    if (acceptFromOwner && !acceptFromOwner(v)) return false;
    if (!Same(value_, v)) {
      value_ = std::move(v);
      onChange.Invoke(false, value_);
    }
    SetLastFromOwner(true);
    MarkDirty();
    return true;
  }

 private:
  bool Same(const T& a, const T& b) const {
    if (equals) return equals(a, b);
    if constexpr (requires { a == b; }) return a == b;
    else return false;
  }
  T value_;
};

}  // namespace Engine
