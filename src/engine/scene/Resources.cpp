/*
 * Delivers a template's root by name through the Addressables deferral queue, so both kinds of
 * request share one timing.
 */
#include "engine/scene/Resources.h"

#include "engine/scene/Addressables.h"

namespace Engine {

// The closure owns a copy of the name and shares the state with the returned handle.
AsyncOperationHandle<GameObject*> Resources::LoadAsync(World& world, std::string_view name) {
  auto state = std::make_shared<detail::AsyncOperationState<GameObject*>>();
  ContentStore* store = &world.Service<ContentStore>();
  Addressables::Of(world).Defer([state, store, n = std::string(name)] {
    if (!state->valid) return state->Finish(false, "released before it completed");
    Template* t = store->FindTemplate(n);
    if (!t) return state->Finish(false, "no template named '" + n + "'");
    state->result.Set(&t->Root());
    state->Finish(true);
  });
  return AsyncOperationHandle<GameObject*>(state);
}

}  // namespace Engine
