#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Varkendel {

// The label of an RPG window: writes to the text on its own object unless another is set.
class TextWrapper : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> textComponent;

  std::string Text();
  void SetText(std::string value);

  template <class V>
  void Fields(V& v) {
    v("textComponent", textComponent);
  }

 private:
  Engine::Text* Target();
};

}  // namespace Varkendel
