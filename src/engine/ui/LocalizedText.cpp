/*
 * Writes a term's translation into a text when the term is set, when the component is enabled, and
 * on each language change while it stays enabled.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TermLookup.h"
#include "engine/ui/Text.h"

namespace Engine {

void LocalizedText::SetTerm(std::string term) {
  term_ = std::move(term);
  Refresh();
}

void LocalizedText::Refresh() {
  Text* text = target.Get();
  if (!text) text = GetComponent<Text>();
  // An empty term leaves whatever the text already shows.
  if (text && !term_.empty()) text->text = TermLookup::Of(GetWorld()).Translate(term_);
}

void LocalizedText::OnEnable() {
  languageHandle_ = TermLookup::Of(GetWorld()).languageChanged.Add([this] { Refresh(); });
  Refresh();
}

void LocalizedText::OnDisable() {
  // Looked up by pointer, so that disabling also works when the world has no lookup.
  if (auto* lookup = GetWorld().FindService<TermLookup>()) lookup->languageChanged.Remove(languageHandle_);
  languageHandle_ = 0;
}

}  // namespace Engine
