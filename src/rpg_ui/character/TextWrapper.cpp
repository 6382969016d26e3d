/*
 * Both directions first find the label on the same object if none is set; reading takes the
 * label's stored string, while writing goes through its setter, and without a label the new text
 * is dropped.
 */
#include "rpg_ui/character/TextWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Varkendel {

Engine::Text* TextWrapper::Target() {
  if (!textComponent) textComponent = GetGameObject().GetComponent<Engine::Text>();
  return textComponent.Get();
}

std::string TextWrapper::Text() {
  Engine::Text* text = Target();
  return text ? text->text : std::string();
}

void TextWrapper::SetText(std::string value) {
  if (Engine::Text* text = Target()) text->SetText(std::move(value));
}

}  // namespace Varkendel
