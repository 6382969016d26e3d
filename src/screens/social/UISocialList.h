#pragma once

#include <string>

#include "engine/core/Event.h"
#include "screens/social/UISocialCharacter.h"
#include "screens/social/UISocialGroup.h"

namespace Varkendel {

class BaseGameNetworkManager;
class InputFieldWrapper;
class SocialGroupData;

// The base of the friend and search windows: a list the owning character is always "in", with
// no limit, no leader and no kick right, rebuilt in the record's own order from one client event
// of the network manager, subscribed while enabled.
class UISocialList : public UISocialGroupT<UISocialCharacter> {
 public:
  template <class V>
  void Fields(V& v) {
    UISocialGroupT::Fields(v);
  }

  int32_t GetSocialId() override { return 1; }
  int32_t GetMaxMemberAmount() override { return 0; }
  bool IsLeader(const std::string&) override { return false; }
  bool CanKick(const std::string&) override { return false; }
  bool OwningCharacterIsLeader() override { return false; }
  bool OwningCharacterCanKick() override { return false; }

  // The rebuild of the list from the record.
  void UpdateListUIs(const SocialGroupData& group);

 protected:
  using ListEvent = Engine::Event<const SocialGroupData&>;
  // The event the window follows.
  virtual ListEvent& Followed(BaseGameNetworkManager& manager) = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ListEvent::Handle listHandle_ = 0;
};

// The friend list, asked of the server each time the window is enabled, with the removal of the
// selected friend after Yes (button "Remove").
class UIFriend : public UISocialList {
 public:
  template <class V>
  void Fields(V& v) {
    UISocialList::Fields(v);
  }

  void UpdateFriendsUIs(const SocialGroupData& group) { UpdateListUIs(group); }
  void OnClickRemoveFriend();

 protected:
  ListEvent& Followed(BaseGameNetworkManager& manager) override;
  void BindParts() override;
  void OnEnable() override;
};

// The character search: the name field (child "Name") sent as typed by the button "Find", and the
// selected found character added as a friend after Yes (button "AddFriend"). The window keeps
// its last answer until the next one.
class UIFindCharacters : public UISocialList {
 public:
  Engine::Ref<InputFieldWrapper> inputCharacterName;

  template <class V>
  void Fields(V& v) {
    UISocialList::Fields(v);
    v("inputCharacterName", inputCharacterName);
  }

  void UpdateFoundCharactersUIs(const SocialGroupData& group) { UpdateListUIs(group); }
  void OnClickFindCharacters();
  void OnClickAddFriend();

 protected:
  ListEvent& Followed(BaseGameNetworkManager& manager) override;
  void BindParts() override;
};

}  // namespace Varkendel
