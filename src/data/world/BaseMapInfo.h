#pragma once

#include "data/core/BaseGameData.h"
#include "records/utils/SceneReferences.h"

// A map of the world; registered only when its scene is set.
class BaseMapInfo : public BaseGameData {
 public:
  SceneRef scene;

  bool IsSceneSet() const { return scene.IsSet(); }

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("scene", scene);
  }
};
