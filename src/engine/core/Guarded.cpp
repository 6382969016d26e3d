#include "engine/core/Guarded.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Engine::detail {

std::shared_ptr<RefSlot> GuardSlot(const Object* object) { return object ? object->RefSlotHandle() : nullptr; }

void ReportGuardedFailure(const std::shared_ptr<RefSlot>& slot, std::string_view hook, const std::exception* error) {
  std::string text(hook);
  if (slot) {
    if (const Object* o = slot->object) {
      const auto* c = dynamic_cast<const Component*>(o);
      const std::string& name = c && c->IsAttached() ? c->GetGameObject().Name() : o->Name();
      text += " of " + o->TypeName() + " on '" + name + "'";
    } else {
      text += " of an object it destroyed";
    }
  }
  text += " failed: ";
  text += error ? error->what() : "an exception of unknown type";
  Log::Exception(text);
}

}  // namespace Engine::detail
