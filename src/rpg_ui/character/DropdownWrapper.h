#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

namespace Varkendel {

// The drop-down of an RPG window: reads and sets the chosen option of the drop-down on its own
// object unless another is set.
class DropdownWrapper : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Dropdown> dropdown;

  // The chosen option's index; 0 without a drop-down.
  int32_t Value();
  void SetValue(int32_t index);

  template <class V>
  void Fields(V& v) {
    v("dropdown", dropdown);
  }

 private:
  Engine::Dropdown* Target();
};

}  // namespace Varkendel
