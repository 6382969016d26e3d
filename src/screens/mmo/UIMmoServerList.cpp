/*
 * Lists the client instance's network settings as selectable rows and starts the central client
 * with the chosen one. Show refills the list through OnActivate, which resets the selection
 * manager, builds the rows and clicks the first. OnClickConnect later reads the choice back from
 * that same manager, so the manager component must sit on the same object as the list.
 */
#include "screens/mmo/UIMmoServerList.h"

#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "mmo/client/MMOClientInstance.h"
#include "ui/kit/UIList.h"

namespace Varkendel::MMO {

namespace {

const Engine::Logger kLog("UIMmoServerList");

}  // namespace

void UIMmoServerEntry::Awake() {
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(textTitle, self, "Title");
  Engine::ChildBinding::Bind(objectSelected, self, "Selected");
  UISelectionEntry::Awake();
  // The handler captures this entry, and the button is taken from the entry's own object; an entry
  // without a button gets no click handler.
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickSelect(); });
}

void UIMmoServerEntry::UpdateData() {
  if (TextWrapper* title = textTitle.Get()) title->SetText(data_.title);
}

void UIMmoServerList::Awake() {
  Engine::ChildBinding::Bind(uiServerEntryContainer, GetGameObject(), "Window/Servers");
  ScreenBase::Awake();
}

// Creates the list component on first use and keeps it. Prefab and container are copied only then,
// so both must be set before the first call, and later changes to the two references have no
// effect on the list.
UIList* UIMmoServerList::CacheList() {
  if (!list_.Get()) {
    list_ = GetGameObject().AddComponent<UIList>();
    list_->uiPrefab = uiServerEntryPrefab.Get() ? &uiServerEntryPrefab->GetGameObject() : nullptr;
    list_->uiContainer = uiServerEntryContainer.Get();
  }
  return list_.Get();
}

UIMmoServerEntrySelectionManager* UIMmoServerList::SelectionManager() {
  auto* selection = GetGameObject().GetComponent<UIMmoServerEntrySelectionManager>();
  if (!selection) {
    kLog.Error("the server list has no UIMmoServerEntrySelectionManager on its object");
    return nullptr;
  }
  // Set on every lookup, so a mode configured elsewhere does not last past the next call.
  selection->selectionMode = UISelectionMode::Toggle;
  return selection;
}

void UIMmoServerList::Show() {
  // A repeated Show on a visible screen must not reach OnActivate, which would throw away the
  // user's choice.
  if (IsVisible()) return;
  ScreenBase::Show();
  OnActivate();
}

void UIMmoServerList::OnActivate() {
  UIMmoServerEntrySelectionManager* selection = SelectionManager();
  if (!selection) return;
  // Deselecting comes before Clear, while the manager still holds the rows of the last showing.
  selection->DeselectSelectedUI();
  selection->Clear();
  MMOClientInstance* client = MMOClientInstance::Singleton();
  if (!client) {
    kLog.Warning("no client instance: no server is listed");
    CacheList()->HideAll();
    return;
  }
  std::vector<MmoNetworkSetting> settings;
  // Null settings are dropped before rows are numbered. With null, A, B the vector holds A, B, so
  // A gets index 0 and is the one preselected.
  for (const MmoNetworkSetting* setting : client->networkSettings)
    if (setting) settings.push_back(*setting);
  CacheList()->Generate<MmoNetworkSetting>(
      settings, FilterCategory::None, [&](int32_t index, const MmoNetworkSetting& setting, Engine::GameObject* row) {
        auto* entry = row ? row->GetComponent<UIMmoServerEntry>() : nullptr;
        if (!entry) return;
        entry->SetData(setting);
        entry->Show();
        selection->Add(entry);
        if (index == 0) entry->OnClickSelect();
      });
}

void UIMmoServerList::OnClickConnect() {
  UIMmoServerEntrySelectionManager* selection = SelectionManager();
  UIMmoServerEntry* chosen = selection ? selection->SelectedUI() : nullptr;
  if (!chosen) {
    kLog.Warning("Cannot connect, no server is chosen");
    return;
  }
  MMOClientInstance* client = MMOClientInstance::Singleton();
  if (!client) {
    kLog.Warning("Cannot connect, there is no client instance");
    return;
  }
  // The authority file belongs to the chosen server, so it is set before the client starts
  // connecting.
  if (CentralNetworkManager* central = client->CentralNetworkManagerRef())
    central->tls.authorityFile = chosen->Data().certificateAuthorityFile;
  client->StartCentralClient(chosen->Data().networkAddress, chosen->Data().networkPort);
}

}  // namespace Varkendel::MMO
