/*
 * Small helpers that fill in references and click handlers the social windows find by child name.
 * A missing child is passed over quietly, leaving the list, button or graphic as it was.
 */
#include "screens/social/SocialObjects.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "screens/character/NamedChildren.h"

namespace Varkendel {

void BindObjectList(ObjectList& list, Engine::GameObject& owner, std::string_view name) {
  // A list that already has entries is kept as it is, so repeated calls add no duplicates.
  if (!list.empty()) return;
  if (Engine::GameObject* group = NamedChildren::Find(owner, name))
    for (Engine::Transform* child : group->GetTransform().Children()) list.emplace_back(&child->GetGameObject());
}

void SetObjectsActive(const ObjectList& list, bool active) {
  for (const Engine::Ref<Engine::GameObject>& object : list)
    if (Engine::GameObject* go = object.Get()) go->SetActive(active);
}

void BindChildButton(Engine::GameObject& owner, std::string_view name, Engine::Behaviour& window,
                     std::function<void()> action) {
  Engine::GameObject* child = NamedChildren::Find(owner, name);
  auto* button = child ? child->GetComponent<Engine::Button>() : nullptr;
  if (!button) return;
  // The guard follows `window`, not `owner`: `action` may hold a plain pointer to the window, so
  // it runs only while that reference still resolves. Each call adds one more handler.
  button->onClick.Add([me = Engine::Ref<Engine::Behaviour>(&window), action = std::move(action)] {
    if (me.Get()) action();
  });
}

void BindToggleCheck(Engine::Toggle* toggle) {
  if (!toggle || toggle->graphic.Get()) return;
  if (Engine::GameObject* check = NamedChildren::Find(toggle->GetGameObject(), "Check"))
    toggle->graphic = check->GetComponent<Engine::Graphic>();
}

}  // namespace Varkendel
