#pragma once

namespace Porvane {

// A checker's setting or countdown that the interest grid's frame pass reads from the grid's own
// flat arrays. It reads and writes as a plain value; while the checker holds a slot, the value
// lives in the slot (writes go there too) and the checker's own copy is kept for the field
// visitors (loading, copying), which see a plain value.
template <class T>
class SlotField {
 public:
  SlotField(T value) : own_(value) {}  // NOLINT(google-explicit-constructor): a field's initializer
  // A copy is the value alone: the copy holds no slot.
  SlotField(const SlotField& other) : own_(static_cast<T>(other)) {}
  // Safe on itself: the value is read before it is written.
  SlotField& operator=(const SlotField& other) {  // NOLINT(bugprone-unhandled-self-assignment)
    return *this = static_cast<T>(other);
  }
  ~SlotField() = default;

  SlotField& operator=(T value) {
    own_ = value;
    if (slot_) *slot_ = value;
    return *this;
  }
  operator T() const { return slot_ ? *slot_ : own_; }  // NOLINT(google-explicit-constructor): reads as a T
  SlotField& operator+=(T delta) { return *this = static_cast<T>(*this) + delta; }
  SlotField& operator-=(T delta) { return *this = static_cast<T>(*this) - delta; }

  // The checker's own copy, which the field visitors read and write: current while the value is
  // only written through this field (the frame pass writes only the countdown, which is no
  // authored field).
  T& Stored() { return own_; }

  // The value moves into `slot` (stable while bound), and back when unbound.
  void Bind(T* slot) {
    own_ = static_cast<T>(*this);
    slot_ = slot;
    if (slot_) *slot_ = own_;
  }
  void Unbind() { Bind(nullptr); }

 private:
  T own_;
  T* slot_ = nullptr;
};

}  // namespace Porvane
