#pragma once

#include "engine/core/ChangeWatch.h"

namespace Engine {

// A plain pointer to an object that lets go of the watches it was given (its `WatchLife`) when
// it is destroyed: it reads as null from then on, and a use reads no handle's shared block, only
// this holder. For a holder that asks every frame whether what it points at still lives.
template <class T>
class WatchedPointer {
 public:
  T* Get() const { return life_.Attached() ? object_ : nullptr; }
  void Set(T* object) {
    object_ = object;
    if (object) object->WatchLife(life_);
    else life_.Detach();
  }

 private:
  struct Life final : ChangeWatch {
    void Changed() override {}
  };
  T* object_ = nullptr;
  Life life_;
};

}  // namespace Engine
