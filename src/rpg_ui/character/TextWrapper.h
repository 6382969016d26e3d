#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Varkendel {

// The label of an RPG window: writes to the text on its own object unless another is set, so
// copies made from a row template find their label without a reference.
class TextWrapper : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> textComponent;

  std::string Text();
  void SetText(std::string value);

 private:
  Engine::Text* Target();
};

}  // namespace Varkendel
