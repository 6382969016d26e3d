/*
 * Shows the client's party in a social group window and turns clicks into server requests. The
 * party is not stored here: it is fetched from BaseGameNetworkManager on each use, and the client
 * party event refills the list. UISocialGroup polls GetSocialId to notice joining and leaving, and
 * calls back into the limit, leader and kick queries. The setting, change leader and kick clicks
 * check the character's rights locally before they open a dialog.
 */
#include "screens/social/UIParty.h"

#include <vector>

#include "base/text/TranslationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "net/BaseGameNetworkManager.h"
#include "net/social/PartyData.h"
#include "screens/character/NamedChildren.h"
#include "screens/social/SocialObjects.h"
#include "screens/social/UIPartyShareDialog.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {
namespace {

// The toggle shows the flag and cannot be changed by the player.
void ShowFlag(const Engine::Ref<Engine::Toggle>& ref, bool on) {
  Engine::Toggle* toggle = ref.Get();
  if (!toggle) return;
  toggle->interactable = false;
  // Set without notification, so displaying the party's flag does not fire the toggle's change
  // listeners.
  toggle->SetIsOnWithoutNotify(on);
}

template <class T>
void BindDialog(Engine::Ref<T>& ref, Engine::GameObject& window, const char* name) {
  // A reference that is already set is kept. A window with no parent is searched itself.
  if (ref.Get()) return;
  Engine::Transform* parent = window.GetTransform().Parent();
  NamedChildren::Bind(ref, parent ? parent->GetGameObject() : window, name);
}

}  // namespace

PartyData* UIParty::Party() { return BaseGameNetworkManager::ClientParty(); }

void UIParty::BindParts() {
  UISocialGroupT::BindParts();
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(toggleShareExp, self, "ShareExp");
  BindToggleCheck(toggleShareExp.Get());
  NamedChildren::Bind(toggleShareItem, self, "ShareItem");
  BindToggleCheck(toggleShareItem.Get());
  BindDialog(uiPartyCreate, self, "PartyCreate");
  BindDialog(uiPartySetting, self, "PartySetting");
  BindChildButton(self, "Create", *this, [this] { OnClickCreateParty(); });
  BindChildButton(self, "Setting", *this, [this] { OnClickSettingParty(); });
  BindChildButton(self, "ChangeLeader", *this, [this] { OnClickChangeLeader(); });
  BindChildButton(self, "Kick", *this, [this] { OnClickKickFromParty(); });
  BindChildButton(self, "Leave", *this, [this] { OnClickLeaveParty(); });
}

void UIParty::OnEnable() {
  // The base goes first: it binds the parts and attaches the member dialog before the list is
  // filled.
  UISocialGroupT::OnEnable();
  // Filled at once from the present party, because updates sent while the window was disabled were
  // not heard.
  UpdatePartyUIs(Party());
  if (BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance()) {
    // Dropping the old handle first keeps a repeated enable from leaving two subscriptions.
    manager->onClientUpdateParty.Remove(partyHandle_);
    partyHandle_ = manager->onClientUpdateParty.Add([this](PartyData* party) { UpdatePartyUIs(party); });
  }
}

void UIParty::OnDisable() {
  UISocialGroupT::OnDisable();
  // Dialogs found through the parent are not children of this window, so they would stay open
  // without these calls.
  if (UIPartyCreate* create = uiPartyCreate.Get()) create->Hide();
  if (UIPartySetting* setting = uiPartySetting.Get()) setting->Hide();
  if (BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance())
    manager->onClientUpdateParty.Remove(partyHandle_);
  partyHandle_ = 0;
}

void UIParty::UpdatePartyUIs(PartyData* party) {
  // A null party leaves the rows alone; UISocialGroup::Update hides them when the party id drops
  // to 0.
  if (!party) return;
  // Must precede UpdateUIs, which writes this count into the member amount text.
  memberAmount = party->CountMember();
  UpdateUIs();
  std::vector<SocialCharacterData> members;
  party->GetSortedMembers(members);
  RegenerateMembers(members);
}

void UIParty::UpdateUIs() {
  // Without a party both flags read as off.
  const PartyData* party = Party();
  ShowFlag(toggleShareExp, party && party->shareExp);
  ShowFlag(toggleShareItem, party && party->shareItem);
  UISocialGroupT::UpdateUIs();
}

int32_t UIParty::GetSocialId() {
  BasePlayerCharacterEntity* owning = OwningCharacter();
  // With no owning character the id is 0, which the base treats as being in no group.
  return owning ? owning->PartyId() : 0;
}

int32_t UIParty::GetMaxMemberAmount() {
  const PartyData* party = Party();
  // 0 makes the base use the text without a limit.
  return party ? party->MaxMember() : 0;
}

bool UIParty::IsLeader(const std::string& characterId) {
  const PartyData* party = Party();
  return party && party->IsLeader(characterId);
}

bool UIParty::CanKick(const std::string& characterId) {
  const PartyData* party = Party();
  return party && party->CanKick(characterId);
}

bool UIParty::OwningCharacterIsLeader() {
  BasePlayerCharacterEntity* owning = OwningCharacter();
  return owning && IsLeader(owning->Id());
}

bool UIParty::OwningCharacterCanKick() {
  BasePlayerCharacterEntity* owning = OwningCharacter();
  return owning && CanKick(owning->Id());
}

void UIParty::OnClickCreateParty() {
  // A positive id means the character already has a party. Otherwise the dialog opens with both
  // flags off.
  if (CurrentSocialId() > 0) return;
  if (UIPartyCreate* create = uiPartyCreate.Get()) create->Show(false, false);
}

void UIParty::OnClickSettingParty() {
  const PartyData* party = Party();
  UIPartySetting* setting = uiPartySetting.Get();
  if (!party || !setting || !OwningCharacterIsLeader()) return;
  // Starts from the party's present flags, so confirming without a change sends the same values
  // back.
  setting->Show(party->shareExp, party->shareItem);
}

void UIParty::OnClickChangeLeader() {
  if (!OwningCharacterIsLeader()) return;
  // The right to change the leader is checked before the dialog opens. The owning character is
  // looked up again in the callback, because the answer comes later and the character may be gone
  // by then.
  ConfirmOnSelectedMember(TranslationManager::uiPartyChangeLeader, TranslationManager::uiPartyChangeLeaderDescription,
                          [](const std::string& id) {
                            if (BasePlayerCharacterEntity* owning = OwningCharacter())
                              owning->CallServerChangePartyLeader(id);
                          });
}

void UIParty::OnClickKickFromParty() {
  // Uses the kick right and not leadership, so PartyData decides whether members other than the
  // leader may kick.
  if (!OwningCharacterCanKick()) return;
  ConfirmOnSelectedMember(TranslationManager::uiPartyKickMember, TranslationManager::uiPartyKickMemberDescription,
                          [](const std::string& id) {
                            if (BasePlayerCharacterEntity* owning = OwningCharacter())
                              owning->CallServerKickFromParty(id);
                          });
}

void UIParty::OnClickLeaveParty() {
  // Needs no selected member and checks no right, unlike changing the leader or kicking.
  Confirm(TranslationManager::uiPartyLeave, TranslationManager::uiPartyLeaveDescription, [] {
    if (BasePlayerCharacterEntity* owning = OwningCharacter()) owning->CallServerLeaveParty();
  });
}

}  // namespace Varkendel
