/*
 * Reads and writes a label through its text and localiser components, each found on first use and
 * then kept.
 */
#include "ui/kit/TextWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"

namespace Varkendel {

Engine::Text* TextWrapper::Target() {
  // A reference set beforehand wins. While none is found the lookup repeats on every call, so a
  // component added later is still picked up.
  if (!uiText) uiText = GetGameObject().GetComponent<Engine::Text>();
  return uiText.Get();
}

Engine::LocalizedText* TextWrapper::Localizer() {
  if (!uiLocalize) uiLocalize = GetGameObject().GetComponent<Engine::LocalizedText>();
  return uiLocalize.Get();
}

std::string TextWrapper::Text() {
  Engine::Text* text = Target();
  return text ? text->text : std::string();
}

void TextWrapper::SetText(std::string value) {
  if (Engine::Text* text = Target()) text->SetText(std::move(value));
}

std::string TextWrapper::TextWithTranslation() {
  Engine::LocalizedText* localizer = Localizer();
  return localizer ? localizer->Term() : std::string();
}

// Without a localiser the term is dropped, not stored for later.
void TextWrapper::SetTextWithTranslation(std::string term) {
  if (Engine::LocalizedText* localizer = Localizer()) localizer->SetTerm(std::move(term));
}

}  // namespace Varkendel
