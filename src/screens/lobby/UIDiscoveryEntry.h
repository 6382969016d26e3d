#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "net/lan/DiscoveryData.h"
#include "screens/lobby/UICharacterList.h"
#include "ui/framework/ScreenBase.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UISelectionEntry.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class UIDiscoveryEntry;

using DiscoveryData = GameAssets::Scripts::Avatar::LanGame::Networking::DiscoveryData;
using DiscoveryDataEvent = Engine::Event<const DiscoveryData&>;
using UIDiscoveryEntryEvent = Engine::Event<UIDiscoveryEntry*>;

// A plain screen holding the character list a found host is joined with.
class UIDiscoveryList : public GameAssets::Scripts::Interface::ScreenBase {
 public:
  Engine::Ref<UICharacterList> uiCharacterList;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("uiCharacterList", uiCharacterList);
  }
};

// One host found by LAN discovery: its character's name and level.
class UIDiscoveryEntry : public UISelectionEntry<DiscoveryData> {
 public:
  Engine::Ref<TextWrapper> uiTextName;   // optional
  Engine::Ref<TextWrapper> uiTextLevel;  // optional
  Engine::Ref<UIDiscoveryList> list;     // not used by the entry

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextName", uiTextName);
    v("uiTextLevel", uiTextLevel);
    v("list", list);
  }

  void UpdateData() override;

 protected:
  // Unset texts are taken from the children "Name" and "Level", the marker from "Selected"; the
  // button on the object selects the entry.
  void Awake() override;
};

class UIDiscoveryEntrySelectionManager
    : public UISelectionManagerT<DiscoveryData, UIDiscoveryEntry, DiscoveryDataEvent, UIDiscoveryEntryEvent> {
 public:
  template <class V>
  void Fields(V& v) {
    UISelectionManager::Fields(v);
  }
};

}  // namespace Varkendel
