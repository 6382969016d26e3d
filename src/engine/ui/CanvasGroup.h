#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

class GameObject;

// Alpha, interactability and pointer blocking for a whole subtree. Groups multiply down the
// tree until one ignores its parents.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  template <class V>
  void Fields(V& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
  }

  // What the enabled groups at and above `go` allow.
  static bool AllowsInteraction(GameObject& go);
  static bool AllowsRaycasts(GameObject& go);
  static float EffectiveAlpha(GameObject& go);
};

}  // namespace Engine
