#pragma once

#include "base/utils/ComponentCollector.h"
#include "ui/kit/DropdownWrapper.h"
#include "ui/kit/InputFieldWrapper.h"
#include "ui/kit/TextWrapper.h"

namespace Varkendel {

// Placed on a window's objects so the windows can find their texts, input fields and drop-downs
// by type (ComponentCollector). They have no authored fields.
class TextWrapperRegister : public BaseComponentRegister<TextWrapper> {
 public:
  template <class V>
  void Fields(V&) {}
};

class InputFieldWrapperRegister : public BaseComponentRegister<InputFieldWrapper> {
 public:
  template <class V>
  void Fields(V&) {}
};

class DropdownWrapperRegister : public BaseComponentRegister<DropdownWrapper> {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace Varkendel
