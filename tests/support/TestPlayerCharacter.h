#pragma once

#include <string>

#include "engine/net/NetworkBehaviour.h"
#include "kinds/net_api/INetPlayerCharacter.h"

namespace TestSupport {

// Stands in for the live player character where the network game manager's registries are
// concerned: a networked behaviour with a character id and name.
class TestPlayerCharacter : public Engine::NetworkBehaviour, public Varkendel::INetPlayerCharacter {
 public:
  std::string id;
  std::string characterName;

  std::string Id() const override { return id; }
  std::string CharacterName() const override { return characterName; }
  Engine::NetworkBehaviour& NetworkEntity() override { return *this; }
};

}  // namespace TestSupport
