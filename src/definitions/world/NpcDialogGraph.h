#pragma once

#include <vector>

#include "definitions/world/BaseNpcDialog.h"
#include "definitions/world/NodeGraph.h"

// A graph of dialog nodes, as one NPC's conversation.
class NpcDialogGraph : public NodeGraph {
 public:
  // The graph's dialogs in node order, each node first renamed to the graph's name, a space and
  // its position; a node that is no dialog gives a null entry so positions stay aligned.
  virtual std::vector<BaseNpcDialog*> GetDialogs();

  template <class V>
  void Fields(V& v) {
    NodeGraph::Fields(v);
  }
};
