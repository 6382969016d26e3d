#pragma once

#include <string>

#include "data/stats/ITextTarget.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Varkendel {

// The label of an RPG window: writes to the text on its own object unless another is set. The
// data layer writes lines into it (a character's stat lines) as a text target.
class TextWrapper : public Engine::Behaviour, public ITextTarget {
 public:
  Engine::Ref<Engine::Text> textComponent;

  std::string Text();
  void SetText(std::string value) override;

  template <class V>
  void Fields(V& v) {
    v("textComponent", textComponent);
  }

 private:
  Engine::Text* Target();
};

}  // namespace Varkendel
