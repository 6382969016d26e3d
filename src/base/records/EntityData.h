#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/DataAsset.h"

// Base of every record asset.
class EntityData : public Engine::DataAsset {
 public:
  // Editor-given index: the game's own records key preferences and list look-ups by it.
  int32_t entityIndex = 0;
  // The template loaded to show the record (car, avatar, wheel model).
  std::string entityPrefabName;
  // The record's part of analytics event names.
  std::string analyticsEvent;

  template <class V>
  void Fields(V& v) {
    v("entityIndex", entityIndex);
    v("entityPrefabName", entityPrefabName);
    v("analyticsEvent", analyticsEvent);
  }
};
