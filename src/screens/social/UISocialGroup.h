#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "net/social/SocialCharacterData.h"
#include "screens/social/SocialDetailDialog.h"
#include "screens/social/SocialObjects.h"
#include "screens/social/UISocialCharacterSelectionManager.h"
#include "ui/kit/UiPanelBase.h"

namespace Varkendel {

class BasePlayerCharacterEntity;
class TextWrapper;
class UIList;

// The base of the windows that list the characters of one group (party, guild, friends, search):
// the member list with its single selection and detail view, the member count, and six sets of
// objects switched by whether the owning character is in the group, leads it and may kick. The
// group's id is polled every frame; the member list is rebuilt only by the subclasses' events.
//
// Left unset: the count text is the child "MemberAmount", the container "Members"; the object
// sets are the children of "InGroup", "NotInGroup", "Leader", "NotLeader", "CanKick" and
// "CannotKick"; a button "Close" hides the window.
class UISocialGroup : public UiPanelBase {
 public:
  Engine::Ref<Engine::Transform> uiMemberContainer;
  Engine::Ref<TextWrapper> textMemberAmount;
  ObjectList owningCharacterIsInGroupObjects, owningCharacterIsNotInGroupObjects;
  ObjectList owningCharacterIsLeaderObjects, owningCharacterIsNotLeaderObjects;
  ObjectList owningCharacterCanKickObjects, owningCharacterCannotKickObjects;
  int32_t memberAmount = 0;  // written by the subclasses before the display refresh

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("uiMemberContainer", uiMemberContainer);
    v("textMemberAmount", textMemberAmount);
  }

  // The group shown (0 or less: none), its member limit (below 1: none), and the member rights.
  virtual int32_t GetSocialId() = 0;
  virtual int32_t GetMaxMemberAmount() = 0;
  virtual bool IsLeader(const std::string& characterId) = 0;
  virtual bool CanKick(const std::string& characterId) = 0;
  virtual bool OwningCharacterIsLeader() = 0;
  virtual bool OwningCharacterCanKick() = 0;

  // The member count and the six object sets.
  virtual void UpdateUIs();

  int32_t CurrentSocialId() const { return currentSocialId_; }
  UIList* MemberList();
  UISocialCharacterSelectionManager* MemberSelectionManager();
  // The selected member entry, or null.
  UISocialCharacter* SelectedMember();

  // The character this client controls; null without one.
  static BasePlayerCharacterEntity* OwningCharacter();

 protected:
  virtual UISocialCharacter* MemberDialog() = 0;
  virtual Engine::GameObject* MemberPrefab() = 0;

  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  // Once, at the first of Awake or a rebuild before the first activation.
  void EnsureBound();
  virtual void BindParts();

  // The rebuild of every social list: the selected position remembered, deselected and cleared,
  // the rows regenerated in the given order, each set up by `setup` (after the window and its
  // record are set), shown and added, and the row at the remembered position selected again.
  void RegenerateMembers(const std::vector<SocialCharacterData>& members,
                         const std::function<void(UISocialCharacter& entry, int32_t index)>& setup = nullptr);
  // The confirmation of an action on the selected member: without a selection nothing; else the
  // shared dialog with Yes and No, `descriptionFormat` applied to the member's (escaped) name,
  // and `onYes` run with the member's id as it was when the dialog opened.
  void ConfirmOnSelectedMember(const std::string& title, const std::string& descriptionFormat,
                               std::function<void(const std::string& memberId)> onYes);
  // The same dialog for an action of the owning character's own.
  static void Confirm(const std::string& title, const std::string& description, std::function<void()> onYes);
  // Hides every row of the member list.
  void HideMembers();

 private:
  int32_t currentSocialId_ = 0;
  bool bound_ = false;
  Engine::Ref<UIList> memberList_;
  SocialDetailDialog<UISocialCharacter, UISocialCharacterSelectionManager> memberDialog_;
};

// The social window of member entries of type T (UISocialCharacter or derived): the member
// detail view and the row template.
template <class T>
class UISocialGroupT : public UISocialGroup {
 public:
  Engine::Ref<T> uiMemberDialog;
  Engine::Ref<T> uiMemberPrefab;

  template <class V>
  void Fields(V& v) {
    UISocialGroup::Fields(v);
    v("uiMemberDialog", uiMemberDialog);
    v("uiMemberPrefab", uiMemberPrefab);
  }

 protected:
  UISocialCharacter* MemberDialog() override { return uiMemberDialog.Get(); }
  Engine::GameObject* MemberPrefab() override { return uiMemberPrefab ? &uiMemberPrefab->GetGameObject() : nullptr; }
  void BindParts() override;
};

}  // namespace Varkendel

#include "screens/character/NamedChildren.h"

template <class T>
void Varkendel::UISocialGroupT<T>::BindParts() {
  UISocialGroup::BindParts();
  NamedChildren::Bind(uiMemberDialog, this->GetGameObject(), "MemberDialog");
}
