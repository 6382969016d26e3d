#pragma once

#include <cstdint>

#include "engine/net/NetTypes.h"
#include "screens/lobby/UICharacterList.h"

namespace Varkendel::MMO {

struct ResponseCharactersMessage;

// The lobby's character list over the central server: the list is asked for each time the window
// is shown and after each deletion; deleting asks Yes or Cancel first; starting asks the server to
// select the chosen character and starts the map client at the address it answers. Start and
// delete go by the entry chosen in the list. Requests are not repeated while one waits.
class UIMmoCharacterList : public UICharacterList {
 public:
  template <class V>
  void Fields(V& v) {
    UICharacterList::Fields(v);
  }

  void LoadCharacters() override;
  void OnClickStart() override;
  void OnSelectCharacter(const IPlayerCharacterData* record) override;
  void OnClickDelete() override;

  void OnRequestedCharacters(Engine::AckResponseCode code, const ResponseCharactersMessage& answer);
  void OnRequestedSelectCharacter(Engine::AckResponseCode code, uint8_t error, const std::string& sceneName,
                                  const std::string& networkAddress, int32_t networkPort);
  void OnRequestedDeleteCharacter(Engine::AckResponseCode code, uint8_t error);

  bool Busy() const { return busy_; }

 private:
  // The chosen entry's record id (empty with none chosen).
  std::string ChosenId() const;
  void DeleteChosen(const std::string& characterId);
  bool busy_ = false;
};

}  // namespace Varkendel::MMO
