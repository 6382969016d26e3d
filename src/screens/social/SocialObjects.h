#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class Toggle;
}

namespace Varkendel {

using ObjectList = std::vector<Engine::Ref<Engine::GameObject>>;

// The social windows' object lists a template cannot point at: the children of the child
// `name`, when the list is empty.
void BindObjectList(ObjectList& list, Engine::GameObject& owner, std::string_view name);
// Every present object of the list active or inactive.
void SetObjectsActive(const ObjectList& list, bool active);
// Binds the button of the child `name` to `action` (nothing without one); the handler does
// nothing once `owner` is gone.
void BindChildButton(Engine::GameObject& owner, std::string_view name, Engine::Behaviour& window,
                     std::function<void()> action);

// The toggle's check mark, when unset: the graphic of its child "Check" (a template cannot point
// at its own objects).
void BindToggleCheck(Engine::Toggle* toggle);

}  // namespace Varkendel
