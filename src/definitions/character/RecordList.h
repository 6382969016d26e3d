#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The element lists of a character record. Every character (the stored record and the live
// entity alike) hands out its lists through IList, so the character rules run on either; the
// elements are shared pointers because copies of a character share their element records.

// A membership change of an observable list; indexes are -1 where they do not apply.
enum class ListChangeAction : uint8_t {
  Add = 0,      // one element added at `newIndex` (an append or an insert)
  Remove = 1,   // one element removed from `oldIndex`
  Replace = 2,  // the element at `newIndex` replaced
  Move = 3,     // one element moved from `oldIndex` to `newIndex`
  Reset = 4,    // every element removed (clear)
};

struct ListChange {
  ListChangeAction action = ListChangeAction::Reset;
  int32_t oldIndex = -1;
  int32_t newIndex = -1;
};

template <class T>
class IList {
 public:
  virtual ~IList() = default;

  virtual size_t Count() const = 0;
  // Out of range is a fault (std::out_of_range).
  virtual const T& At(size_t index) const = 0;
  virtual void Add(T value) = 0;
  virtual void Insert(size_t index, T value) = 0;
  virtual void RemoveAt(size_t index) = 0;
  virtual void Set(size_t index, T value) = 0;
  virtual void Clear() = 0;
  // Room for `count` elements in all, so that adding up to that many allocates no more (a hint:
  // it changes no content and reports nothing).
  virtual void Reserve(size_t /*count*/) {}

  const T& operator[](size_t index) const { return At(index); }
  bool Empty() const { return Count() == 0; }
  size_t size() const { return Count(); }
  std::vector<T> ToVector() const {
    std::vector<T> out;
    out.reserve(Count());
    for (size_t i = 0; i < Count(); ++i) out.push_back(At(i));
    return out;
  }

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;
    Iterator() = default;
    Iterator(const IList* list, size_t index) : list_(list), index_(index) {}
    const T& operator*() const { return list_->At(index_); }
    const T* operator->() const { return &list_->At(index_); }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++index_;
      return old;
    }
    bool operator==(const Iterator& o) const { return list_ == o.list_ && index_ == o.index_; }

   private:
    const IList* list_ = nullptr;
    size_t index_ = 0;
  };
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, Count()); }
};

// A list kept in a vector that raises no notifications.
template <class T>
class PlainList : public IList<T> {
 public:
  PlainList() = default;
  PlainList(std::initializer_list<T> values) : items_(values) {}
  explicit PlainList(std::vector<T> values) : items_(std::move(values)) {}

  size_t Count() const override { return items_.size(); }
  const T& At(size_t index) const override { return items_.at(index); }
  void Add(T value) override {
    items_.push_back(std::move(value));
    Changed({ListChangeAction::Add, -1, static_cast<int32_t>(items_.size() - 1)});
  }
  void Insert(size_t index, T value) override {
    if (index > items_.size()) throw std::out_of_range("list insert at " + std::to_string(index));
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
    Changed({ListChangeAction::Add, -1, static_cast<int32_t>(index)});
  }
  void RemoveAt(size_t index) override {
    CheckIndex(index);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    Changed({ListChangeAction::Remove, static_cast<int32_t>(index), -1});
  }
  void Set(size_t index, T value) override {
    CheckIndex(index);
    items_[index] = std::move(value);
    Changed({ListChangeAction::Replace, static_cast<int32_t>(index), static_cast<int32_t>(index)});
  }
  void Clear() override {
    items_.clear();
    Changed({ListChangeAction::Reset, -1, -1});
  }
  void Reserve(size_t count) override { items_.reserve(count); }
  void Move(size_t oldIndex, size_t newIndex) {
    CheckIndex(oldIndex);
    CheckIndex(newIndex);
    T value = std::move(items_[oldIndex]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(oldIndex));
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(newIndex), std::move(value));
    Changed({ListChangeAction::Move, static_cast<int32_t>(oldIndex), static_cast<int32_t>(newIndex)});
  }
  const std::vector<T>& Items() const { return items_; }

 protected:
  virtual void Changed(const ListChange&) {}

 private:
  void CheckIndex(size_t index) const {
    if (index >= items_.size()) throw std::out_of_range("list index " + std::to_string(index));
  }
  std::vector<T> items_;
};

// A list that reports every membership change (add, insert, remove, replace, move, clear) to
// its handler. Changes inside an element are not membership changes and report nothing.
template <class T>
class ObservableList : public PlainList<T> {
 public:
  using Handler = std::function<void(const ObservableList& sender, const ListChange& change)>;

  ObservableList() = default;
  // The handler is the owner's; a copied or moved list would report to the wrong owner.
  ObservableList(const ObservableList&) = delete;
  ObservableList& operator=(const ObservableList&) = delete;

  void SetHandler(Handler handler) { handler_ = std::move(handler); }

 protected:
  void Changed(const ListChange& change) override {
    if (handler_) handler_(*this, change);
  }

 private:
  Handler handler_;
};
