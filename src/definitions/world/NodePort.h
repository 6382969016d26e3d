#pragma once

#include <string>

class GraphNode;

// One end of a connection in a node graph: a node and the name of the field the port stands for.
struct NodePort {
  GraphNode* node = nullptr;
  std::string fieldName;
};
