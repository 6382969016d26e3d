/*
 * Fills the friend and search windows from records that the network manager hands out. A request
 * leaves through the owning character, and its answer comes back as the event chosen by Followed,
 * whose handler sets the count, refreshes the display and rebuilds the rows. The handler is
 * attached between OnEnable and OnDisable.
 */
#include "screens/social/UISocialList.h"

#include "base/text/TranslationManager.h"
#include "engine/core/GameObject.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "net/BaseGameNetworkManager.h"
#include "net/social/SocialGroupData.h"
#include "screens/character/NamedChildren.h"
#include "ui/kit/InputFieldWrapper.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

void UISocialList::OnEnable() {
  UISocialGroupT::OnEnable();
  if (BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance()) {
    ListEvent& event = Followed(*manager);
    // Taking off the old handle first keeps a second enable from leaving two handlers, which would
    // rebuild the list twice per event.
    event.Remove(listHandle_);
    listHandle_ = event.Add([this](const SocialGroupData& group) { UpdateListUIs(group); });
  }
}

void UISocialList::OnDisable() {
  UISocialGroupT::OnDisable();
  if (BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance()) Followed(*manager).Remove(listHandle_);
  listHandle_ = 0;
}

void UISocialList::UpdateListUIs(const SocialGroupData& group) {
  // Set before UpdateUIs, which would otherwise show the count of the previous record.
  memberAmount = group.CountMember();
  UpdateUIs();
  RegenerateMembers(group.GetMembers());
}

// ---- friends -----------------------------------------------------------------------------------

UISocialList::ListEvent& UIFriend::Followed(BaseGameNetworkManager& manager) { return manager.onClientUpdateFriends; }

void UIFriend::BindParts() {
  UISocialList::BindParts();
  BindChildButton(GetGameObject(), "Remove", *this, [this] { OnClickRemoveFriend(); });
}

void UIFriend::OnEnable() {
  UISocialList::OnEnable();
  // Asked after the base has subscribed, so the handler is in place when the answer arrives.
  if (BasePlayerCharacterEntity* owning = OwningCharacter()) owning->CallServerGetFriends();
}

void UIFriend::OnClickRemoveFriend() {
  ConfirmOnSelectedMember(TranslationManager::uiFriendRemove, TranslationManager::uiFriendRemoveDescription,
                          [](const std::string& id) {
                            // The character is looked up again when Yes is pressed, as it may have
                            // gone while the dialog was open. Nothing is removed locally: the row
                            // stays until the next friends event rebuilds the list.
                            if (BasePlayerCharacterEntity* owning = OwningCharacter())
                              owning->CallServerRemoveFriend(id);
                          });
}

// ---- search ------------------------------------------------------------------------------------

UISocialList::ListEvent& UIFindCharacters::Followed(BaseGameNetworkManager& manager) {
  return manager.onClientUpdateFoundCharacters;
}

void UIFindCharacters::BindParts() {
  UISocialList::BindParts();
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(inputCharacterName, self, "Name");
  BindChildButton(self, "Find", *this, [this] { OnClickFindCharacters(); });
  BindChildButton(self, "AddFriend", *this, [this] { OnClickAddFriend(); });
}

void UIFindCharacters::OnClickFindCharacters() {
  InputFieldWrapper* field = inputCharacterName.Get();
  // A missing name field still sends a search, with an empty name.
  if (BasePlayerCharacterEntity* owning = OwningCharacter())
    owning->CallServerFindCharacters(field ? field->Text() : std::string());
}

void UIFindCharacters::OnClickAddFriend() {
  ConfirmOnSelectedMember(TranslationManager::uiFriendAdd, TranslationManager::uiFriendAddDescription,
                          [](const std::string& id) {
                            if (BasePlayerCharacterEntity* owning = OwningCharacter()) owning->CallServerAddFriend(id);
                          });
}

}  // namespace Varkendel
