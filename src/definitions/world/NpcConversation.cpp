#include "definitions/world/NpcConversation.h"

#include <stdexcept>

#include "definitions/core/GameInstance.h"
#include "definitions/world/BaseNpcDialog.h"
#include "definitions/world/INpcDialogUser.h"

namespace {

const Varkendel::GameInstance& Settings() {
  const Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  if (!instance) throw std::logic_error("An NPC conversation needs a game instance");
  return *instance;
}

bool IsWithin(const INpcDialogUser& user, const INpcDialogNpc& npc, float distance) {
  return user.IsNpcInDistance(npc, distance);
}

}  // namespace

bool NpcConversation::Activate(const INpcDialogUser& user, const INpcDialogNpc& npc, GameMessage::Type& code) {
  code = GameMessage::Type::None;
  if (!IsWithin(user, npc, Settings().conversationDistance)) {
    code = GameMessage::Type::CharacterIsTooFar;
    return false;
  }
  current_ = npc.StartDialog();
  return true;
}

bool NpcConversation::SelectMenu(INpcDialogUser& user, const INpcDialogNpc* npc, uint8_t menuIndex,
                                 GameMessage::Type& code) {
  code = GameMessage::Type::None;
  if (!current_) return false;
  if (!npc) {
    // The NPC left the world: there is nobody to answer.
    End();
    code = GameMessage::Type::CharacterIsTooFar;
    return false;
  }
  // A player who walked away may not run the NPC's actions from afar; the small extra reach
  // forgives the movement between the client's press and the server's check.
  const Varkendel::GameInstance& settings = Settings();
  if (!IsWithin(user, *npc, settings.conversationDistance + settings.correctionDistance)) {
    code = GameMessage::Type::CharacterIsTooFar;
    return false;
  }
  current_ = current_->GetNextDialog(user, menuIndex);
  return true;
}

int32_t NpcConversation::CurrentDialogDataId() const { return current_ ? current_->DataId() : 0; }
