#pragma once

#include <cstdint>

namespace Varkendel {

class TextWrapper;

// What one text of an item card was last made from: the item it names, the numbers it shows, its
// switches (shown or hidden, forms) and the translations' revision. A list rebuilt on every change
// of the owner's items redraws each row; a row whose text would come out the same keeps it.
struct CardTextKey {
  const void* source = nullptr;
  int64_t a = 0, b = 0;
  uint32_t flags = 0;
  uint64_t translations = 0;
  bool operator==(const CardTextKey&) const = default;
};

class CardTextMemo {
 public:
  // True when `target` must be written: the first time, for another text object, or when the key
  // differs from the last one. The key is kept as written either way.
  bool Changed(const TextWrapper* target, const CardTextKey& key) {
    if (written_ && target == target_ && key == key_) return false;
    written_ = true;
    target_ = target;
    key_ = key;
    return true;
  }

 private:
  bool written_ = false;
  const TextWrapper* target_ = nullptr;
  CardTextKey key_;
};

}  // namespace Varkendel
