#pragma once

#include <string>

#include "definitions/stats/ITextTarget.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class LocalizedText;
class Text;
}  // namespace Engine

namespace Varkendel {

// The label of an RPG window. It writes to `uiText` (the text on its own object unless another is
// set), translates terms through `uiLocalize` (likewise), and shows or hides `connectedUi` (a
// label, icon or background beside the text) when the window asks. The data layer writes lines
// into it (a character's stat lines) as a text target. The properties are virtual so another
// kind of text can stand behind the same window code.
class TextWrapper : public Engine::Behaviour, public ITextTarget {
 public:
  Engine::Ref<Engine::Text> uiText;
  Engine::Ref<Engine::LocalizedText> uiLocalize;
  Engine::Ref<Engine::GameObject> connectedUi;

  virtual std::string Text();
  void SetText(std::string value) override;
  // The term set on the localiser; setting one writes its translation into the localiser's text.
  virtual std::string TextWithTranslation();
  virtual void SetTextWithTranslation(std::string term);
  void SetActiveConnectedUi(bool setActive) {
    if (Engine::GameObject* connected = connectedUi.Get()) connected->SetActive(setActive);
  }

  template <class V>
  void Fields(V& v) {
    v("uiText", uiText);
    v("uiLocalize", uiLocalize);
    v("connectedUi", connectedUi);
  }

  TextWrapper() { SkipFrameHooks(kAllFrameHooks); }

 protected:
  // A label has no frame work, and the world skips these hooks.
  void FixedUpdate() final {}
  void Update() final {}
  void LateUpdate() final {}

 private:
  Engine::Text* Target();
  Engine::LocalizedText* Localizer();
};

}  // namespace Varkendel
