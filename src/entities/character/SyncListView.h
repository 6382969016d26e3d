#pragma once

#include <cstddef>
#include <utility>

#include "definitions/character/RecordList.h"

namespace Varkendel {

// A synced list seen as a character record's list, so the character rules run on the live
// entity: reads come from the list, writes become its operations (and reach the clients).
template <class T, class L>
class SyncListView : public IList<T> {
 public:
  explicit SyncListView(L& list) : list_(list) {}

  size_t Count() const override { return list_.Count(); }
  const T& At(size_t index) const override { return list_[index]; }
  void Add(T value) override { list_.Add(value); }
  void Insert(size_t index, T value) override { list_.Insert(index, value); }
  void RemoveAt(size_t index) override { list_.RemoveAt(index); }
  void Set(size_t index, T value) override { list_.Set(index, value); }
  void Clear() override { list_.Clear(); }

 private:
  L& list_;
};

}  // namespace Varkendel
