#pragma once

#include <string>

#include "engine/core/GameObject.h"

// A model shown for equipped items; its object may carry an equipment entity with effects.
struct EquipmentModel {
  std::string equipSocket;
  Engine::GameObject* model = nullptr;

  template <class V>
  void Fields(V& v) {
    v("equipSocket", equipSocket);
    v("model", model);
  }
};
