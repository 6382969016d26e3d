#pragma once

#include <cstdint>

class BaseItem;
namespace Varkendel {
template <class K, class V>
class Registry;
}  // namespace Varkendel

// The kinds that decide which of an item form's fields follow.
struct NetItemKind {
  bool equipment = false;
  bool weapon = false;
  bool pet = false;
};

// An item's kind by its definition in this side's items registry (the tests every other item
// rule uses), asked directly rather than through the record's caches: a record read from the
// network resolves its definition only when something first uses it. The registry is found when
// the first item needs it and kept for the rest of one read or write, so a whole inventory costs
// one registry look-up, and the kinds of the last few data ids are kept (an inventory repeats
// them). Registries only gain entries, never while a form is read or written, so a kept kind
// stays right for the lookup's life: make one per read or write. Data id 0 is never resolved,
// as in the record.
class ItemKindLookup {
 public:
  NetItemKind Of(int32_t dataId) {
    if (dataId == 0) return {};
    const Kept& kept = kept_[static_cast<uint32_t>(dataId) % kKept];
    if (kept.dataId == dataId) return kept.kind;
    return Resolve(dataId);
  }

 private:
  static constexpr uint32_t kKept = 16;
  struct Kept {
    int32_t dataId = 0;  // 0: nothing kept here
    NetItemKind kind;
  };
  NetItemKind Resolve(int32_t dataId);

  const Varkendel::Registry<int32_t, BaseItem*>* items_ = nullptr;
  Kept kept_[kKept];
};
