#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "mmo/client/MmoNetworkSetting.h"
#include "ui/framework/ScreenBase.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UISelectionEntry.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {
class UIList;
}

namespace Varkendel::MMO {

class UIMmoServerEntry;
using UIMmoServerEntryEvent = Engine::Event<UIMmoServerEntry*>;

// One offered central server: its title.
class UIMmoServerEntry : public UISelectionEntry<MmoNetworkSetting> {
 public:
  Engine::Ref<TextWrapper> textTitle;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("textTitle", textTitle);
  }

  void UpdateData() override;

 protected:
  // An unset title is taken from the child "Title", the marker from "Selected"; the button on the
  // object selects the entry.
  void Awake() override;
};

class UIMmoServerEntrySelectionManager
    : public UISelectionManagerT<MmoNetworkSetting, UIMmoServerEntry, MmoNetworkSettingEvent, UIMmoServerEntryEvent> {
 public:
  template <class V>
  void Fields(V& v) {
    UISelectionManager::Fields(v);
  }
};

// The central servers the client instance offers, one entry each; the first is chosen when the
// list is shown. Connect starts the central client to the chosen one.
class UIMmoServerList : public GameAssets::Scripts::Interface::ScreenBase {
 public:
  Engine::Ref<UIMmoServerEntry> uiServerEntryPrefab;
  Engine::Ref<Engine::Transform> uiServerEntryContainer;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("uiServerEntryPrefab", uiServerEntryPrefab);
    v("uiServerEntryContainer", uiServerEntryContainer);
  }

  void Show() override;
  // With no entry chosen (or no client instance) nothing starts; the reason is logged.
  void OnClickConnect();

  UIList* CacheList();
  // The selection manager on this object (logged and null when it is missing), in Toggle mode.
  UIMmoServerEntrySelectionManager* SelectionManager();

 protected:
  // An unset container is taken from the child "Window/Servers".
  void Awake() override;

 private:
  void OnActivate();
  Engine::Ref<UIList> list_;
};

}  // namespace Varkendel::MMO
