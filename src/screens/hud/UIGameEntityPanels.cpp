/*
 * Finds a panel's views by child name and fills only the references that are still unset, so a
 * view assigned beforehand wins over a named child.
 */
#include "screens/hud/UIGameEntityPanels.h"

#include "engine/ui/Image.h"

namespace Varkendel {

Engine::GameObject* FindNamedChild(Engine::GameObject& owner, const std::string& name) {
  // Breadth first, so a near child wins over a deeper one of the same name.
  std::vector<Engine::Transform*> level = owner.GetTransform().Children();
  constexpr int kMaxDepth = 16;
  // Direct children are the first of at most sixteen levels searched; a name found only deeper
  // gives null, like a missing one.
  for (int depth = 0; depth < kMaxDepth && !level.empty(); ++depth) {
    std::vector<Engine::Transform*> next;
    for (Engine::Transform* child : level) {
      if (child->GetGameObject().Name() == name) return &child->GetGameObject();
      next.insert(next.end(), child->Children().begin(), child->Children().end());
    }
    level = std::move(next);
  }
  return nullptr;
}

void BindNamedText(Engine::Ref<TextWrapper>& ref, Engine::GameObject& owner, const char* name) {
  if (ref) return;
  if (Engine::GameObject* child = FindNamedChild(owner, name)) ref = child->GetComponent<TextWrapper>();
}

void BindNamedGage(UIGageValue& gage, Engine::GameObject& owner, const char* name) {
  Engine::GameObject* child = FindNamedChild(owner, name);
  if (!child) return;
  // The text may sit below the named child, but the image has to be on the child itself; either
  // can stay unset.
  if (!gage.textValue) gage.textValue = child->GetComponentInChildren<TextWrapper>(true);
  if (!gage.imageGage) gage.imageGage = child->GetComponent<Engine::Image>();
}

}  // namespace Varkendel
