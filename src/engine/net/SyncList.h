#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/net/NetSerializer.h"
#include "engine/net/SyncElement.h"

namespace Engine {

enum class SyncListOp : uint8_t {
  Add = 0,
  Clear = 1,
  Insert = 2,
  RemoveAt = 3,
  Set = 4,
  Dirty = 5,
  RemoveFirst = 6,
  RemoveLast = 7,
  AddRangeStart = 8,
  AddRangeItem = 9,
  AddRangeEnd = 10,
};

namespace detail {
// Hands one list operation to the manager (defined with NetworkBehaviour, which knows it).
void SendListOperation(SyncElement& list, const std::function<void(NetWriter&)>& write);
void WarnListWrite(const SyncElement& list);
}  // namespace detail

// A list the server changes; each operation reaches the observers at once, reliable and in
// order, and runs `onOperation(op, index)` on every peer (the writer included). The index is the
// element's (Add: the new last one; RemoveLast: the one removed; Clear: -1; AddRangeStart: the
// first new index; AddRangeEnd: the count after the range). The elements that arrive with the
// spawn raise no operation. Subclasses may write a Set or Dirty value in a smaller form
// (SerializeValueForSetOrDirty / DeserializeValueForSetOrDirty).
template <class T>
class SyncList : public SyncElement {
 public:
  explicit SyncList(NetworkBehaviour* owner) : SyncElement(owner) { delivery = Delivery::ReliableOrdered; }

  bool IsList() const override { return true; }
  // Only the owning client receives the list.
  void SetOwnerOnly(bool ownerOnly) { mode = ownerOnly ? SyncMode::ServerToOwner : SyncMode::ServerToClients; }

  size_t Count() const { return items_.size(); }
  size_t size() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  const T& operator[](size_t i) const { return items_.at(i); }
  const std::vector<T>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // Add, Insert, Set and AddRange encode the new elements once in their full form before storing
  // them: an element the serializer refuses throws and leaves the list as it was, so the server
  // never holds what it could not send. (Each receiver still gets its own form when sent.)
  void Add(const T& v) {
    if (!Writable()) return;
    CheckEncodes(v);
    items_.push_back(v);
    const auto i = static_cast<int32_t>(items_.size() - 1);
    Send(SyncListOp::Add, i, [&](NetWriter& w) { SerializeElement(w, items_[static_cast<size_t>(i)]); });
  }
  void Clear() {
    if (!Writable()) return;
    items_.clear();
    Send(SyncListOp::Clear, -1, {});
  }
  void Insert(size_t index, const T& v) {
    if (!Writable()) return;
    if (index > items_.size()) throw std::out_of_range("SyncList::Insert");
    CheckEncodes(v);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), v);
    const auto i = static_cast<int32_t>(index);
    Send(SyncListOp::Insert, i, [&](NetWriter& w) {
      w.WritePackedUInt(static_cast<uint32_t>(i));
      SerializeElement(w, items_[index]);
    });
  }
  void RemoveAt(size_t index) {
    if (!Writable()) return;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(CheckIndex(index)));
    const auto i = static_cast<int32_t>(index);
    Send(SyncListOp::RemoveAt, i, [&](NetWriter& w) { w.WritePackedUInt(static_cast<uint32_t>(i)); });
  }
  void Set(size_t index, const T& v) {
    if (!Writable()) return;
    CheckIndex(index);
    CheckEncodes(v);
    items_[index] = v;
    SendValueAt(SyncListOp::Set, index);
  }
  // Marks the element at `index` as changed and sends it again.
  void Dirty(size_t index) {
    if (!Writable()) return;
    CheckIndex(index);
    SendValueAt(SyncListOp::Dirty, index);
  }
  void RemoveFirst() {
    if (!Writable()) return;
    if (items_.empty()) throw std::out_of_range("SyncList::RemoveFirst on an empty list");
    items_.erase(items_.begin());
    Send(SyncListOp::RemoveFirst, 0, {});
  }
  void RemoveLast() {
    if (!Writable()) return;
    if (items_.empty()) throw std::out_of_range("SyncList::RemoveLast on an empty list");
    items_.pop_back();
    Send(SyncListOp::RemoveLast, static_cast<int32_t>(items_.size()), {});
  }
  void AddRange(const std::vector<T>& values) {
    if (!Writable()) return;
    for (const T& v : values) CheckEncodes(v);
    const auto first = static_cast<int32_t>(items_.size());
    Send(SyncListOp::AddRangeStart, first, [&](NetWriter& w) { w.WritePackedUInt(values.size()); });
    for (const T& v : values) {
      items_.push_back(v);
      const auto i = static_cast<int32_t>(items_.size() - 1);
      Send(SyncListOp::AddRangeItem, i, [&](NetWriter& w) { SerializeElement(w, items_[static_cast<size_t>(i)]); });
    }
    Send(SyncListOp::AddRangeEnd, static_cast<int32_t>(items_.size()), {});
  }

  Event<SyncListOp, int32_t> onOperation;

  void WriteState(NetWriter& w) const override {
    w.WritePackedUInt(items_.size());
    for (const T& v : items_) SerializeElement(w, v);
  }
  void ReadState(NetReader& r, bool /*initial*/) override {
    const uint64_t n = r.ReadPackedULong();
    r.CheckCount(n, 1);
    std::vector<T> items;
    items.reserve(static_cast<size_t>(n));
    for (uint64_t i = 0; i < n; ++i) items.push_back(DeserializeElement(r));
    items_ = std::move(items);
  }
  // One operation from the server.
  void ReadOperation(NetReader& r) override {
    const auto op = static_cast<SyncListOp>(r.ReadByte());
    int32_t index = -1;
    switch (op) {
      case SyncListOp::Add:
        items_.push_back(DeserializeElement(r));
        index = static_cast<int32_t>(items_.size() - 1);
        break;
      case SyncListOp::Clear: items_.clear(); break;
      case SyncListOp::Insert: {
        index = ReadIndex(r, items_.size() + 1);
        T v = DeserializeElement(r);
        items_.insert(items_.begin() + index, std::move(v));
        break;
      }
      case SyncListOp::RemoveAt:
        index = ReadIndex(r, items_.size());
        items_.erase(items_.begin() + index);
        break;
      case SyncListOp::Set:
      case SyncListOp::Dirty: {
        index = ReadIndex(r, items_.size());
        T v = DeserializeValueForSetOrDirty(r, index);
        items_[static_cast<size_t>(index)] = std::move(v);
        break;
      }
      case SyncListOp::RemoveFirst:
        if (items_.empty()) throw DecodeError("RemoveFirst on an empty list");
        items_.erase(items_.begin());
        index = 0;
        break;
      case SyncListOp::RemoveLast:
        if (items_.empty()) throw DecodeError("RemoveLast on an empty list");
        items_.pop_back();
        index = static_cast<int32_t>(items_.size());
        break;
      case SyncListOp::AddRangeStart: {
        const uint64_t n = r.ReadPackedULong();
        r.CheckCount(n, 0);
        index = static_cast<int32_t>(items_.size());
        break;
      }
      case SyncListOp::AddRangeItem:
        items_.push_back(DeserializeElement(r));
        index = static_cast<int32_t>(items_.size() - 1);
        break;
      case SyncListOp::AddRangeEnd: index = static_cast<int32_t>(items_.size()); break;
      default: throw DecodeError("unknown list operation " + std::to_string(static_cast<int>(op)));
    }
    onOperation.Invoke(op, index);
  }

 protected:
  virtual void SerializeElement(NetWriter& w, const T& v) const { NetSerializer<T>::Write(w, v); }
  virtual T DeserializeElement(NetReader& r) { return NetSerializer<T>::Read(r); }
  virtual void SerializeValueForSetOrDirty(NetWriter& w, int32_t /*index*/, const T& v) const {
    SerializeElement(w, v);
  }
  virtual T DeserializeValueForSetOrDirty(NetReader& r, int32_t /*index*/) { return DeserializeElement(r); }
  // The receiver's element at `index` (for Set/Dirty forms that update part of it).
  T& ItemAt(int32_t index) { return items_.at(static_cast<size_t>(index)); }

 private:
  bool Writable() const {
    if (CanWrite()) return true;
    detail::WarnListWrite(*this);
    return false;
  }
  size_t CheckIndex(size_t index) const {
    if (index >= items_.size()) throw std::out_of_range("SyncList index " + std::to_string(index));
    return index;
  }
  static int32_t ReadIndex(NetReader& r, size_t limit) {
    const uint64_t i = r.ReadPackedULong();
    if (i >= limit) throw DecodeError("list index " + std::to_string(i) + " out of range " + std::to_string(limit));
    return static_cast<int32_t>(i);
  }
  // Throws what the serializer throws for `v`; a writer with no receiver takes the full form.
  void CheckEncodes(const T& v) const {
    NetWriter probe;
    SerializeElement(probe, v);
  }
  void SendValueAt(SyncListOp op, size_t index) {
    const auto i = static_cast<int32_t>(index);
    Send(op, i, [&](NetWriter& w) {
      w.WritePackedUInt(index);
      SerializeValueForSetOrDirty(w, i, items_[index]);
    });
  }
  void Send(SyncListOp op, int32_t index, const std::function<void(NetWriter&)>& body) {
    if (IsNetworked()) {
      detail::SendListOperation(*this, [&](NetWriter& w) {
        w.WriteByte(static_cast<uint8_t>(op));
        if (body) body(w);
      });
    }
    onOperation.Invoke(op, index);
  }

  std::vector<T> items_;
};

}  // namespace Engine
