/*
 * Casts a graph's nodes to dialogs at run time, renaming them by position on each call.
 */
#include "definitions/world/NpcDialogGraph.h"

#include <string>

std::vector<BaseNpcDialog*> NpcDialogGraph::GetDialogs() {
  std::vector<BaseNpcDialog*> dialogs;
  dialogs.reserve(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    GraphNode* node = nodes[i];
    if (node) node->SetNodeName(Name() + " " + std::to_string(i));
    // An empty node slot casts to null as well, so it too keeps its position.
    dialogs.push_back(dynamic_cast<BaseNpcDialog*>(node));
  }
  return dialogs;
}
