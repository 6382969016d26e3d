#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "screens/social/UISocialCharacter.h"
#include "screens/social/UISocialGroup.h"

namespace Varkendel {

class PartyData;
class UIPartyCreate;
class UIPartySetting;

// The party window: the members of the client's party (leader first, then online, then offline),
// the party's share flags on toggles the player cannot change, and the create, setting, change
// leader, kick and leave controls. Every change is a request through the owning character; the
// list follows the client party event.
//
// Left unset: the toggles "ShareExp" and "ShareItem", the dialogs "PartyCreate" and
// "PartySetting" (searched from the window's parent, where the gameplay UI root holds them), the
// buttons "Create", "Setting", "ChangeLeader", "Kick" and "Leave".
class UIParty : public UISocialGroupT<UISocialCharacter> {
 public:
  Engine::Ref<Engine::Toggle> toggleShareExp;
  Engine::Ref<Engine::Toggle> toggleShareItem;
  Engine::Ref<UIPartyCreate> uiPartyCreate;
  Engine::Ref<UIPartySetting> uiPartySetting;

  template <class V>
  void Fields(V& v) {
    UISocialGroupT::Fields(v);
    v("toggleShareExp", toggleShareExp);
    v("toggleShareItem", toggleShareItem);
    v("uiPartyCreate", uiPartyCreate);
    v("uiPartySetting", uiPartySetting);
  }

  static PartyData* Party();
  void UpdatePartyUIs(PartyData* party);
  void UpdateUIs() override;

  int32_t GetSocialId() override;
  int32_t GetMaxMemberAmount() override;
  bool IsLeader(const std::string& characterId) override;
  bool CanKick(const std::string& characterId) override;
  bool OwningCharacterIsLeader() override;
  bool OwningCharacterCanKick() override;

  void OnClickCreateParty();
  void OnClickSettingParty();
  void OnClickChangeLeader();
  void OnClickKickFromParty();
  void OnClickLeaveParty();

 protected:
  void BindParts() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Event<PartyData*>::Handle partyHandle_ = 0;
};

}  // namespace Varkendel
