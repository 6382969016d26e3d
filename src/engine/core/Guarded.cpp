/*
 * Turns a failed hook into one log line, such as "Awake of Door on 'Gate' failed: ...". hadObject
 * tells a call made without an object from one whose object was freed while it ran.
 */
#include "engine/core/Guarded.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine::detail {

void ReportGuardedFailure(const GuardFrame& frame, std::string_view hook, const std::exception* error) {
  std::string text(hook);
  if (frame.hadObject) {
    if (const Object* o = frame.object) {
      // An unattached component falls back to its own name, as it has no game object to ask.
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
