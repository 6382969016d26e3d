/*
 * Caches which behaviours hear a contact, rereading the component lists of the collider's object
 * and its body's object only when a length, a last component or the body differs from what was
 * recorded.
 */
#include "engine/physics/ContactBook.h"

namespace Engine::detail {

bool ContactReceivers::Seen::Matches(const GameObject& go) const {
  const auto& components = go.Components();
  if (components.size() != count) return false;
  const Object* back = components.empty() ? nullptr : components.back().get();
  return last.RawObject() == back;
}

void ContactReceivers::Seen::Take(const GameObject& go) {
  const auto& components = go.Components();
  count = components.size();
  last = components.empty() ? nullptr : components.back().get();
}

void ContactReceivers::Refresh(const GameObject& collider, const GameObject* body) {
  const bool sameBody =
      hasBody_ == (body != nullptr) && (!body || (body_.RawObject() == body && bodySeen_.Matches(*body)));
  if (built_ && sameBody && own_.Matches(collider)) return;
  list_.clear();
  // Destroyed ones stay listed: they are skipped when called, as are those removed later.
  auto add = [&](const GameObject& go) {
    for (const auto& c : go.Components())
      if (Behaviour* b = c->AsBehaviour()) list_.push_back({b, b});
  };
  add(collider);
  // Marks where the collider's own behaviours end, so it must be taken before the body's are
  // appended.
  ownCount_ = list_.size();
  own_.Take(collider);
  // Kept apart from the ref, which can read as null for a body that has gone as well as for none.
  hasBody_ = body != nullptr;
  body_ = body;
  if (body) {
    add(*body);
    bodySeen_.Take(*body);
  }
  built_ = true;
}

}  // namespace Engine::detail
