#include "screens/character/UINpcDialogMenu.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "screens/character/INpcDialogClient.h"
#include "screens/character/NamedChildren.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

void UINpcDialogMenu::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UINpcDialogMenu::BindParts() {
  // Rows fill in before their first activation, so the parts are also bound on first use.
  if (partsBound_) return;
  partsBound_ = true;
  NamedChildren::Bind(uiTextTitle, GetGameObject(), "Label");
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickMenu(); });
}

void UINpcDialogMenu::UpdateData() {
  BindParts();
  if (TextWrapper* text = uiTextTitle.Get()) text->SetText(UiTexts::Format(UiTexts::kFormatSimple, data_.title));
}

void UINpcDialogMenu::OnClickMenu() {
  INpcDialogClient* client = INpcDialogClient::Owning();
  if (!client || !client->OwningCharacterData() || !client->IsOwningCharacterAlive()) return;
  // The request carries one byte; a larger index would choose another menu on the server.
  if (data_.menuIndex < 0 || data_.menuIndex > std::numeric_limits<uint8_t>::max()) {
    Engine::Logger("UINpcDialogMenu").Warning("Menu index " + std::to_string(data_.menuIndex) + " does not fit a byte");
    return;
  }
  client->CallServerSelectNpcDialogMenu(static_cast<uint8_t>(data_.menuIndex));
}

}  // namespace Varkendel
