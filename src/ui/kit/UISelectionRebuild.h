#pragma once

#include <cstdint>
#include <optional>

namespace Varkendel {

// The rebuild every list window runs when its records change: remember the key of the selected
// record, deselect it (its detail view closes through the deselect events), forget the entries,
// let `generate` make and add the new ones, then click the entry whose record has the key again.
template <class Manager, class KeyOf, class Generate>
void RebuildSelection(Manager& manager, KeyOf keyOf, Generate generate) {
  using Key = decltype(keyOf(manager.SelectedUI()->Data()));
  std::optional<Key> key;
  if (auto* selected = manager.SelectedUI()) key = keyOf(selected->Data());
  manager.DeselectSelectedUI();
  manager.Clear();
  generate();
  if (!key) return;
  for (int32_t i = 0; i < manager.Count(); ++i) {
    auto* ui = manager.Get(i);
    if (ui && keyOf(ui->Data()) == *key) {
      ui->OnClickSelect();
      return;
    }
  }
}

}  // namespace Varkendel
