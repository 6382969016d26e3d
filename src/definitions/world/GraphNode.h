#pragma once

#include <string>
#include <string_view>

#include "definitions/world/NodePort.h"
#include "engine/assets/DataAsset.h"

// A node of an authored node graph. Its object name starts as its asset name; the graph that
// holds it may rename it (the asset keeps its file name, so look-ups in the content store stay
// valid). Connections are kept by the nodes themselves, in the fields their ports stand for.
class GraphNode : public Engine::DataAsset {
 public:
  const std::string& NodeName() const { return nodeName_.empty() ? Name() : nodeName_; }
  void SetNodeName(std::string name) { nodeName_ = std::move(name); }

  // The port standing for one of this node's fields.
  NodePort GetPort(std::string_view fieldName) { return NodePort{this, std::string(fieldName)}; }

  // Called once the graph has been read.
  virtual void Init() {}
  // What an output port gives to whatever it connects to.
  virtual GraphNode* GetValue(const NodePort& port) { return port.node; }
  // A connection from `from` to `to` was made; both nodes are told.
  virtual void OnCreateConnection(const NodePort& from, const NodePort& to) {
    (void)from;
    (void)to;
  }
  // The connection of `port` was removed.
  virtual void OnRemoveConnection(const NodePort& port) { (void)port; }

 private:
  std::string nodeName_;
};
