// Component look-ups by type remember, per most-derived type, where the asked-for part of a
// component sits (or that it has none). Each answer must be dynamic_cast's, also for a part that
// is a second or third base (not at the component's own address) and for const look-ups.
#include "engine/core/ComponentCast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace Engine {
namespace {

struct Listener {
  virtual ~Listener() = default;
  int heard = 0;
};
struct Other {
  virtual ~Other() = default;
  double pad[3] = {};
};
struct Plain : Behaviour {};
struct Hearing : Behaviour, Listener {};
struct Deaf : Behaviour, Other {};
struct HearingTwice : Hearing {};  // a derived kind of a listening kind
struct HearingLast : Behaviour, Other, Listener {};

template <class T>
void ExpectAsDynamicCast(const GameObject& go) {
  for (const auto& c : go.Components()) {
    SCOPED_TRACE(c->TypeName());
    // Asked twice: the first answer is worked out, the second remembered.
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(ComponentAs<T>(c.get()), dynamic_cast<T*>(c.get()));
      const Component* constant = c.get();
      EXPECT_EQ(ComponentAs<const T>(constant), dynamic_cast<const T*>(constant));
    }
  }
}

TEST(ComponentCast, AnswersAsDynamicCastForEveryKindAndPart) {
  World world;
  GameObject* go = GameObject::Create(world, "Mixed");
  go->AddComponent<Plain>();
  auto* hearing = go->AddComponent<Hearing>();
  go->AddComponent<Deaf>();
  auto* twice = go->AddComponent<HearingTwice>();
  auto* last = go->AddComponent<HearingLast>();
  ExpectAsDynamicCast<Listener>(*go);
  ExpectAsDynamicCast<Other>(*go);
  ExpectAsDynamicCast<Hearing>(*go);
  ExpectAsDynamicCast<Behaviour>(*go);
  ExpectAsDynamicCast<Transform>(*go);

  // The look-ups of an object find the right part, first match in order, on every call.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(go->GetComponent<Listener>(), static_cast<Listener*>(hearing));
    EXPECT_EQ(go->GetComponent<HearingLast>(), last);
    EXPECT_EQ(go->GetComponent<Hearing>(), hearing);
    const std::vector<Listener*> listeners = go->GetComponents<Listener>();
    ASSERT_EQ(listeners.size(), 3u);
    EXPECT_EQ(listeners[1], static_cast<Listener*>(twice));
    EXPECT_EQ(listeners[2], static_cast<Listener*>(last));
    listeners[2]->heard = 7;
    EXPECT_EQ(last->heard, 7);
  }
  EXPECT_EQ(ComponentAs<Listener>(static_cast<Component*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace Engine
