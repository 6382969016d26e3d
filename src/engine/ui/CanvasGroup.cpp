#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {
// Visits the enabled groups from `go` upward until one ignores its parents; stops early when
// `fn` returns false.
template <class Fn>
void WalkGroups(GameObject& go, Fn&& fn) {
  for (Transform* t = &go.GetTransform(); t; t = t->Parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->GetGameObject().GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      if (!fn(*g)) return;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(GameObject& go) {
  bool allowed = true;
  WalkGroups(go, [&](CanvasGroup& g) { return allowed = g.interactable; });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(GameObject& go) {
  bool allowed = true;
  WalkGroups(go, [&](CanvasGroup& g) { return allowed = g.blocksRaycasts; });
  return allowed;
}

float CanvasGroup::EffectiveAlpha(GameObject& go) {
  float a = 1;
  WalkGroups(go, [&](CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

}  // namespace Engine
