/*
 * Answers an invitation through the owning character, looked up at the moment of the click. The
 * concrete window chooses the server call, and the window hides even when there was no character
 * to send through. The guild window also writes the inviting player's guild name once the base has
 * drawn that player.
 */
#include "screens/social/UISocialInvitation.h"

#include "base/text/TranslationManager.h"
#include "engine/core/ChildBinding.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "screens/social/ChatLineFormat.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

void UISocialInvitation::BindParts() {
  UIOtherPlayerEntry::BindParts();
  OnButton("Accept", [this] { OnClickAccept(); });
  OnButton("Decline", [this] { OnClickDecline(); });
}

void UISocialInvitation::OnClickAccept() {
  if (BasePlayerCharacterEntity* owning = OwningCharacter()) SendAccept(*owning);
  Hide();
}

void UISocialInvitation::OnClickDecline() {
  if (BasePlayerCharacterEntity* owning = OwningCharacter()) SendDecline(*owning);
  Hide();
}

void UIPartyInvitation::SendAccept(BasePlayerCharacterEntity& owning) { owning.CallServerAcceptPartyInvitation(); }
void UIPartyInvitation::SendDecline(BasePlayerCharacterEntity& owning) { owning.CallServerDeclinePartyInvitation(); }

void UIGuildInvitation::BindParts() {
  UISocialInvitation::BindParts();
  Engine::ChildBinding::Bind(uiTextGuildName, GetGameObject(), "GuildName");
}

// Without the text child the refresh ends after the player part. Without an inviting player the
// format is filled with an empty name, so the previous inviter's guild does not stay on screen.
void UIGuildInvitation::UpdateData() {
  ShowOtherPlayer();
  TextWrapper* text = uiTextGuildName.Get();
  if (!text) return;
  BasePlayerCharacterEntity* other = OtherPlayer();
  text->SetText(UiTexts::Format(TranslationManager::uiFormatSimple, {other ? EscapeRichText(other->TitleB()) : ""}));
}

void UIGuildInvitation::SendAccept(BasePlayerCharacterEntity& owning) { owning.CallServerAcceptGuildInvitation(); }
void UIGuildInvitation::SendDecline(BasePlayerCharacterEntity& owning) { owning.CallServerDeclineGuildInvitation(); }

}  // namespace Varkendel
