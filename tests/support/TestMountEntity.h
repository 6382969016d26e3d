#pragma once

#include <cstddef>
#include <mutex>
#include <string>

#include "definitions/driving/VehicleData.h"  // the car record field the registration visits
#include "engine/assets/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kinds/types/MountEntity.h"
#include "support/EntityTemplates.h"
#include "support/LoopbackSpawnNetwork.h"

namespace TestSupport {

// A ridden vehicle a mount item or skill names: the game's mount with its component kind
// registered, so the server's copy of the template (Engine::Instantiate) carries its seats, and
// each seat has an exit spot 1.5 to its side, a child object the copy points at.
class TestMountEntity : public Varkendel::MountEntity {
 public:
  static void Register() {
    static std::once_flag once;
    std::call_once(once, [] { Engine::Content::RegisterComponent<TestMountEntity>("TestMountEntity"); });
    LoopbackSpawnNetwork::RegisterIdentityCopy();
  }

  // A template of a mount with `seatCount` seats; build the host's with BuildPrototype and
  // register it with every peer so the spawn reaches them.
  static EntityTemplate Template(const std::string& name, size_t seatCount) {
    Register();
    return EntityTemplate{name, [seatCount](Engine::GameObject& go) {
                            auto* mount = go.AddComponent<TestMountEntity>();
                            mount->seats.resize(seatCount);
                            for (size_t i = 0; i < seatCount; ++i) {
                              Engine::GameObject* exit =
                                  Engine::GameObject::Create(go.GetWorld(), "Exit" + std::to_string(i), go.GetScene());
                              exit->GetTransform().SetParent(&go.GetTransform(), false);
                              exit->GetTransform().SetLocalPosition({i % 2 == 0 ? -1.5f : 1.5f, 0, 0});
                              mount->seats[i].exitTransform = &exit->GetTransform();
                            }
                          }};
  }
};

}  // namespace TestSupport
