#pragma once

#include <cstdint>

#include "engine/net/NetTypes.h"
#include "screens/lobby/UICharacterCreate.h"

namespace Varkendel::MMO {

// The lobby's creation window with the character made on the central server instead of saved
// locally: the trimmed name, template, class and faction are sent; the server checks the name's
// length and uniqueness. While a request waits a second click does nothing.
class UIMmoCharacterCreate : public UICharacterCreate {
 public:
  template <class V>
  void Fields(V& v) {
    UICharacterCreate::Fields(v);
  }

  void OnClickCreate() override;
  void OnRequestedCreateCharacter(Engine::AckResponseCode code, uint8_t error);
  bool Creating() const { return creating_; }

 private:
  bool creating_ = false;
};

}  // namespace Varkendel::MMO
