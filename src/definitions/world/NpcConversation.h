#pragma once

#include <cstdint>

#include "base/records/GameMessage.h"

class BaseNpcDialog;
class INpcDialogNpc;
class INpcDialogUser;

// One player's conversation on the server: the dialog the player is shown and the menu choices
// that lead on from it. The player entity owns one and tells its client the current data id.
class NpcConversation {
 public:
  // Starts talking to `npc` when it is within the game instance's conversation distance, as the
  // user measures it (the live player: an overlap around it that meets the NPC's body);
  // otherwise refuses with CharacterIsTooFar and keeps the current dialog.
  bool Activate(const INpcDialogUser& user, const INpcDialogNpc& npc, GameMessage::Type& code);
  // Runs the chosen menu of the current dialog. `npc` is the NPC the player talks to, or null
  // when it is gone (the conversation ends). The player must still be within conversation
  // distance plus the correction distance, else CharacterIsTooFar and nothing changes. Without
  // a current dialog nothing happens and the result is false with code None.
  bool SelectMenu(INpcDialogUser& user, const INpcDialogNpc* npc, uint8_t menuIndex, GameMessage::Type& code);
  void End() { current_ = nullptr; }

  BaseNpcDialog* CurrentDialog() const { return current_; }
  // The id the client is told to show: the dialog's data id, 0 for none.
  int32_t CurrentDialogDataId() const;

 private:
  BaseNpcDialog* current_ = nullptr;
};
