/*
 * Looks up the drop-down on first use and stores it in the public reference, so one set beforehand
 * wins and a lookup that found nothing is tried again on the next call; until then, writes are
 * dropped.
 */
#include "rpg_ui/character/DropdownWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"

namespace Varkendel {

Engine::Dropdown* DropdownWrapper::Target() {
  if (!dropdown) dropdown = GetGameObject().GetComponent<Engine::Dropdown>();
  return dropdown.Get();
}

int32_t DropdownWrapper::Value() {
  Engine::Dropdown* d = Target();
  return d ? d->Value() : 0;
}

void DropdownWrapper::SetValue(int32_t index) {
  if (Engine::Dropdown* d = Target()) d->SetValue(index);
}

}  // namespace Varkendel
