#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace Varkendel {

// The text input of an RPG window: reads and writes the input field on its own object unless
// another is set.
class InputFieldWrapper : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::InputField> inputField;

  std::string Text();
  void SetText(const std::string& value);

  template <class V>
  void Fields(V& v) {
    v("inputField", inputField);
  }

 private:
  Engine::InputField* Target();
};

}  // namespace Varkendel
