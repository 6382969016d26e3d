/*
 * Forwards reads and writes to a toolkit drop-down and converts between its option type and the
 * wrapper's own. Each public method asks Target for the drop-down first and falls back to a
 * neutral answer when there is none.
 */
#include "ui/kit/DropdownWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"

namespace Varkendel {

Engine::Dropdown* DropdownWrapper::Target() {
  // Searched for on first use and then kept; a drop-down set beforehand is not replaced. While
  // none is found, the search is repeated on each call.
  if (!toolkitDropdown) toolkitDropdown = GetGameObject().GetComponent<Engine::Dropdown>();
  return toolkitDropdown.Get();
}

bool DropdownWrapper::Interactable() {
  Engine::Dropdown* d = Target();
  return d && d->interactable;
}

int32_t DropdownWrapper::Value() {
  Engine::Dropdown* d = Target();
  return d ? d->Value() : 0;
}

void DropdownWrapper::SetValue(int32_t index) {
  if (Engine::Dropdown* d = Target()) d->SetValue(index);
}

std::optional<std::vector<DropdownWrapper::OptionData>> DropdownWrapper::Options() {
  Engine::Dropdown* d = Target();
  if (!d) return std::nullopt;
  std::vector<OptionData> copies;
  copies.reserve(d->Options().size());
  for (const Engine::Dropdown::OptionData& option : d->Options()) copies.emplace_back(option.text, option.image);
  return copies;
}

void DropdownWrapper::SetOptions(const std::optional<std::vector<OptionData>>& options) {
  Engine::Dropdown* d = Target();
  if (!d) return;
  std::vector<Engine::Dropdown::OptionData> copies;
  // No list and an empty list end the same way, with an empty set of options passed on.
  if (options) {
    copies.reserve(options->size());
    for (const OptionData& option : *options) copies.push_back({option.text, option.image});
  }
  d->SetOptions(std::move(copies));
}

// Points at the drop-down's own event, not a copy, so it must not be used after the drop-down is
// gone.
DropdownWrapper::ChangeEvent* DropdownWrapper::OnValueChanged() {
  Engine::Dropdown* d = Target();
  return d ? &d->onValueChanged : nullptr;
}

// Assigns over the present event instead of adding to it; null clears it.
void DropdownWrapper::SetOnValueChanged(const ChangeEvent* event) {
  Engine::Dropdown* d = Target();
  if (!d) return;
  if (event) d->onValueChanged = *event;
  else d->onValueChanged.Clear();
}

}  // namespace Varkendel
