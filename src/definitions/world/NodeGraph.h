#pragma once

#include <vector>

#include "definitions/world/GraphNode.h"
#include "engine/assets/DataAsset.h"

// An authored graph of nodes, in a fixed node order.
class NodeGraph : public Engine::DataAsset {
 public:
  std::vector<GraphNode*> nodes;

  // Connects an output port to an input port as an editor would: both nodes are told.
  static void Connect(const NodePort& from, const NodePort& to) {
    if (from.node) from.node->OnCreateConnection(from, to);
    if (to.node && to.node != from.node) to.node->OnCreateConnection(from, to);
  }
  // Removes the connection of a port.
  static void Disconnect(const NodePort& port) {
    if (port.node) port.node->OnRemoveConnection(port);
  }

  template <class V>
  void Fields(V& v) {
    v("nodes", nodes);
  }
};
