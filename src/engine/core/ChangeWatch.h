#pragma once

namespace Engine {

class ChangeWatchList;

// A listener told when something it watches changes (a transform moving, an object's
// subscribers changing), so a cache of it is refreshed only then instead of read every frame.
// It watches one thing at a time and lets go by itself when destroyed; the thing watched lets go
// of its watches when destroyed first.
class ChangeWatch {
 public:
  ChangeWatch() = default;
  ChangeWatch(const ChangeWatch&) = delete;
  ChangeWatch& operator=(const ChangeWatch&) = delete;
  virtual ~ChangeWatch() { Detach(); }

  // Called on every change. It must not attach or detach watches of the same thing.
  virtual void Changed() = 0;
  bool Attached() const { return list_ != nullptr; }
  inline void Detach();

 private:
  friend class ChangeWatchList;
  ChangeWatchList* list_ = nullptr;
  ChangeWatch* prev_ = nullptr;
  ChangeWatch* next_ = nullptr;
};

// What a watched thing holds: its watches, told of each change in turn.
class ChangeWatchList {
 public:
  ChangeWatchList() = default;
  ChangeWatchList(const ChangeWatchList&) = delete;
  ChangeWatchList& operator=(const ChangeWatchList&) = delete;
  ~ChangeWatchList() {
    while (head_) head_->Detach();
  }

  // Moves `watch` here from whatever it watched.
  void Attach(ChangeWatch& watch) {
    watch.Detach();
    watch.list_ = this;
    watch.next_ = head_;
    if (head_) head_->prev_ = &watch;
    head_ = &watch;
  }
  bool Empty() const { return head_ == nullptr; }
  void Notify() const {
    for (ChangeWatch* w = head_; w; w = w->next_) w->Changed();
  }

 private:
  friend class ChangeWatch;
  ChangeWatch* head_ = nullptr;
};

void ChangeWatch::Detach() {
  if (!list_) return;
  if (prev_) prev_->next_ = next_;
  else list_->head_ = next_;
  if (next_) next_->prev_ = prev_;
  list_ = nullptr;
  prev_ = next_ = nullptr;
}

}  // namespace Engine
