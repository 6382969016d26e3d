#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "screens/social/UISocialCharacterData.h"
#include "ui/kit/UIGageValue.h"
#include "ui/kit/UISelectionEntry.h"

namespace Varkendel {

class TextWrapper;
class UICharacterBuffs;
class UICharacterClass;
class UISocialGroup;

// One member of a social list: name, level, HP and MP gauges, buffs, class, and the online and
// leader markers. The window that made the entry answers whether the member leads; presence is
// read every frame and asked of the server (which the network manager spaces out per member).
//
// Views left unset come from the children "Name", "Level", "Hp" and "Mp" (each with its "Text"),
// "Buffs", "Class"; the marker lists from the children of "Online", "Offline", "IsLeader" and
// "NotLeader"; the row's marker is "Selected" and a button on the row selects it.
class UISocialCharacter : public UISelectionEntry<UISocialCharacterData> {
 public:
  Engine::Ref<UISocialGroup> uiSocialGroup;  // set by the window that made the entry
  Engine::Ref<TextWrapper> uiTextName;
  Engine::Ref<TextWrapper> uiTextLevel;
  UIGageValue uiGageHp, uiGageMp;
  Engine::Ref<UICharacterBuffs> uiCharacterBuffs;
  std::vector<Engine::Ref<Engine::GameObject>> memberIsOnlineObjects, memberIsNotOnlineObjects;
  std::vector<Engine::Ref<Engine::GameObject>> memberIsLeaderObjects, memberIsNotLeaderObjects;
  Engine::Ref<UICharacterClass> uiCharacterClass;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextName", uiTextName);
    v("uiTextLevel", uiTextLevel);
    v("uiGageHp", uiGageHp);
    v("uiGageMp", uiGageMp);
  }

  const SocialCharacterData& Member() const { return data_.socialCharacter; }
  void UpdateData() override;

 protected:
  void Awake() override;
  void Update() override;
  // Once; an entry set up before its first activation binds on its first update.
  void BindParts();

 private:
  bool partsBound_ = false;
};

}  // namespace Varkendel
