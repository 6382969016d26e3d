#pragma once

#include <vector>

#include "data/world/BaseNpcDialog.h"
#include "engine/assets/DataAsset.h"

// A graph of dialog nodes.
class NpcDialogGraph : public Engine::DataAsset {
 public:
  std::vector<BaseNpcDialog*> nodes;

  // The graph's dialogs in node order (null entries keep positions aligned).
  virtual std::vector<BaseNpcDialog*> GetDialogs() { return nodes; }

  template <class V>
  void Fields(V& v) {
    v("nodes", nodes);
  }
};
