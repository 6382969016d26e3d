#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"

// A model shown for equipped items; its object may carry an equipment entity with effects.
struct EquipmentModel {
  std::string equipSocket;  // the equipment container on the character model
  bool useInstantiatedObject = false;
  Engine::GameObject* model = nullptr;
  int32_t instantiatedObjectIndex = 0;

  template <class V>
  void Fields(V& v) {
    v("equipSocket", equipSocket);
    v("useInstantiatedObject", useInstantiatedObject);
    v("model", model);
    v("instantiatedObjectIndex", instantiatedObjectIndex);
  }
};
