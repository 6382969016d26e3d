#pragma once

#include <string>

#include "definitions/world/BaseMapInfo.h"

// Scene look-ups that accept a missing map record.
struct MapInfoExtension {
  static bool IsSceneSet(const BaseMapInfo* mapInfo) { return mapInfo && mapInfo->Scene().IsSet(); }
  static std::string GetSceneName(const BaseMapInfo* mapInfo) {
    return IsSceneSet(mapInfo) ? mapInfo->Scene().SceneName() : std::string();
  }
};
