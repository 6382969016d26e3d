/*
 * Shows one dialog node at a time: its heading, then the shop, quest or craft panel and the menu
 * it offers the owning character. UpdateData hides the previous node's parts and writes the
 * heading, RenderUI asks the node for a rendering, and Apply turns that into visible panels and
 * generated rows. Shop rows and the detail view are tied together by a selection manager on the
 * window's object: selecting a row opens the detail, and closing the detail deselects the row.
 * Show_Builtin attaches the listeners for this, and Hide_Builtin takes the close listener off
 * again and clears the selection.
 */
#include "screens/character/UINpcDialog.h"

#include "base/utils/GenericUtils.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/world/BaseNpcDialog.h"
#include "definitions/world/NpcSellItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/character/INpcDialogClient.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/UICharacterQuest.h"
#include "screens/character/UICraftItem.h"
#include "screens/character/UINpcSellItem.h"
#include "screens/character/UINpcSellItemSelectionManager.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIList.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

// Copies the texts and reads the two panel references as they are now. BindParts has to run first,
// as it does in UpdateData, or panels found by child name would be reported as absent.
NpcDialogWindowInfo UINpcDialog::WindowInfo() const {
  NpcDialogWindowInfo w;
  w.messageQuestAccept = messageQuestAccept;
  w.messageQuestDecline = messageQuestDecline;
  w.messageQuestAbandon = messageQuestAbandon;
  w.messageQuestComplete = messageQuestComplete;
  w.messageCraftItemConfirm = messageCraftItemConfirm;
  w.messageCraftItemCancel = messageCraftItemCancel;
  w.messageSaveRespawnPointConfirm = messageSaveRespawnPointConfirm;
  w.messageSaveRespawnPointCancel = messageSaveRespawnPointCancel;
  w.messageWarpConfirm = messageWarpConfirm;
  w.messageWarpCancel = messageWarpCancel;
  w.messageRefineItemConfirm = messageRefineItemConfirm;
  w.messageRefineItemCancel = messageRefineItemCancel;
  w.messageDismantleItemConfirm = messageDismantleItemConfirm;
  w.messageDismantleItemCancel = messageDismantleItemCancel;
  w.messagePlayerStorageConfirm = messagePlayerStorageConfirm;
  w.messagePlayerStorageCancel = messagePlayerStorageCancel;
  w.messageGuildStorageConfirm = messageGuildStorageConfirm;
  w.messageGuildStorageCancel = messageGuildStorageCancel;
  w.messageRepairItemConfirm = messageRepairItemConfirm;
  w.messageRepairItemCancel = messageRepairItemCancel;
  w.hasQuestPanel = static_cast<bool>(uiCharacterQuest);
  w.hasCraftPanel = static_cast<bool>(uiCraftItem);
  return w;
}

void UINpcDialog::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UINpcDialog::BindParts() {
  // Rows fill in before their first activation, so the parts are also bound on first use.
  if (partsBound_) return;
  // Set before the lookups and whatever they find, so a child added later is not picked up and
  // "Close" gets its listener only once.
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiTextTitle, self, "Title");
  NamedChildren::Bind(uiTextDescription, self, "Description");
  NamedChildren::Bind(imageIcon, self, "Icon");
  NamedChildren::BindObject(uiMenuRoot, self, "Menu");
  NamedChildren::BindObject(uiSellItemRoot, self, "Shop");
  // A container is a transform, so the child's transform is stored; one set by the layout is kept.
  if (!uiMenuContainer.Get())
    if (Engine::GameObject* list = NamedChildren::Find(self, "MenuList")) uiMenuContainer = &list->GetTransform();
  if (!uiSellItemContainer.Get())
    if (Engine::GameObject* list = NamedChildren::Find(self, "Goods")) uiSellItemContainer = &list->GetTransform();
  NamedChildren::Bind(uiSellItemDialog, self, "SellItemDialog");
  NamedChildren::Bind(uiCharacterQuest, self, "Quest");
  NamedChildren::Bind(uiCraftItem, self, "Craft");
  if (Engine::GameObject* close = NamedChildren::Find(self, "Close"))
    if (auto* button = close->GetComponent<Engine::Button>())
      button->onClick.Add([self = Engine::Ref<UINpcDialog>(this)] {
        // The window is looked up through the Ref at click time, and a click after it is gone does
        // nothing.
        if (UINpcDialog* window = self.Get()) window->Hide();
      });
}

void UINpcDialog::UpdateData() {
  BindParts();
  const BaseNpcDialog* node = data_;
  // lastData_ still holds the previous node here and is replaced further down. On the first update
  // it is null and there is nothing to hide.
  if (lastData_) UnrenderUI();
  if (TextWrapper* text = uiTextTitle.Get())
    text->SetText(UiTexts::Format(UiTexts::kFormatSimple, node ? node->Title() : UiTexts::UnknownTitle()));
  if (TextWrapper* text = uiTextDescription.Get())
    text->SetText(UiTexts::Format(UiTexts::kFormatSimple, node ? node->Description() : UiTexts::UnknownDescription()));
  if (Engine::Image* image = imageIcon.Get()) {
    // A null node and a node without a valid icon key are treated alike: the sprite is cleared and
    // the image object switched off, so no earlier icon stays visible.
    const bool hasIcon = node && node->icon.RuntimeKeyIsValid();
    image->sprite = hasIcon ? node->icon.key : std::string();
    image->GetGameObject().SetActive(hasIcon);
  }
  // Stored before rendering, so the next update cleans up even if RenderUI stops early. A null
  // node leaves just the fallback heading.
  lastData_ = node;
  if (node) RenderUI(*node);
}

// Hides the panels but leaves the generated rows in their lists; the next GenerateMenu or
// GenerateSellItems deals with those.
void UINpcDialog::UnrenderUI() {
  if (Engine::GameObject* menuRoot = uiMenuRoot.Get()) menuRoot->SetActive(false);
  if (Engine::GameObject* shopRoot = uiSellItemRoot.Get()) shopRoot->SetActive(false);
  if (UINpcSellItem* detail = uiSellItemDialog.Get()) detail->Hide();
  if (UICharacterQuest* quest = uiCharacterQuest.Get()) quest->Hide();
  if (UICraftItem* craft = uiCraftItem.Get()) craft->Hide();
}

void UINpcDialog::RenderUI(const BaseNpcDialog& node) {
  INpcDialogClient* client = INpcDialogClient::Owning();
  const IPlayerCharacterData* character = client ? client->OwningCharacterData() : nullptr;
  if (!character) {
    // What a node offers depends on the character; without one only the heading is shown.
    UnrenderUI();
    Engine::Logger("UINpcDialog").Warning("Cannot show the dialog's menus, there is no owning character");
    return;
  }
  // The node decides what to show and the window only carries it out, so rules about a character's
  // options belong in the node.
  Apply(node.RenderUI(*character, WindowInfo()), *character);
}

// Starts by closing every optional panel, so one the rendering does not ask for stays closed. Each
// view may be missing, hence the check before every use.
void UINpcDialog::Apply(const NpcDialogRendering& rendering, const IPlayerCharacterData& character) {
  // Only the menu root is left to the end: it follows the actions.
  if (Engine::GameObject* shopRoot = uiSellItemRoot.Get()) shopRoot->SetActive(false);
  if (UINpcSellItem* detail = uiSellItemDialog.Get()) detail->Hide();
  if (UICharacterQuest* quest = uiCharacterQuest.Get()) quest->Hide();
  if (UICraftItem* craft = uiCraftItem.Get()) craft->Hide();

  // Raised after the old panels are hidden and before the new ones appear, so listeners run with
  // the shop, quest and craft panels closed.
  RaiseSwitchEvent(rendering.switchEvent);

  if (rendering.showSellItemRoot) {
    if (Engine::GameObject* shopRoot = uiSellItemRoot.Get()) shopRoot->SetActive(true);
    GenerateSellItems(rendering);
  }
  if (rendering.showQuestPanel) {
    if (UICharacterQuest* quest = uiCharacterQuest.Get()) {
      if (rendering.questEntry) quest->Setup(rendering.questEntry, &character, rendering.questIndex);
      quest->Show();
    }
  }
  if (rendering.showCraftPanel) {
    if (UICraftItem* craft = uiCraftItem.Get()) {
      if (rendering.itemCraft && rendering.itemCraft->CraftingItem())
        craft->Setup(CrafterType::Npc, nullptr, *rendering.itemCraft);
      craft->Show();
    }
  }
  if (Engine::GameObject* menuRoot = uiMenuRoot.Get()) menuRoot->SetActive(rendering.showMenuRoot);
  // Runs even when the menu root was just switched off, so the list is handed this node's actions
  // and not left with an earlier node's.
  GenerateMenu(rendering);
}

// Raises at most one event per rendering; None raises nothing.
void UINpcDialog::RaiseSwitchEvent(NpcDialogSwitchEvent switchEvent) {
  using E = NpcDialogSwitchEvent;
  // There is no default case, so a compiler can warn when a new enumerator is not handled.
  switch (switchEvent) {
    case E::SaveRespawnPoint: onSwitchToSaveRespawnPointDialog.Invoke(); break;
    case E::Warp: onSwitchToWarpDialog.Invoke(); break;
    case E::RefineItem: onSwitchToRefineItemDialog.Invoke(); break;
    case E::PlayerStorage: onSwitchToPlayerStorageDialog.Invoke(); break;
    case E::GuildStorage: onSwitchToGuildStorageDialog.Invoke(); break;
    case E::DismantleItem: onSwitchToDismantleItemDialog.Invoke(); break;
    case E::RepairItem: onSwitchToRepairItemDialog.Invoke(); break;
    case E::None: break;
  }
}

void UINpcDialog::GenerateSellItems(const NpcDialogRendering& rendering) {
  UINpcSellItemSelectionManager* manager = CacheSellItemSelectionManager();
  // The manager is filled anew with the list, so it never holds rows of an earlier shop.
  manager->DeselectSelectedUI();
  // Comes after the deselection, so the rows are still in the manager when OnDeselectSellItem
  // closes the detail view.
  manager->Clear();
  CacheSellItemList()->Generate<const NpcSellItem*>(
      rendering.sellItems, FilterCategory::None,
      [manager](int32_t index, const NpcSellItem* const& sellItem, Engine::GameObject* row) {
        UINpcSellItem* entry = row ? row->GetComponent<UINpcSellItem>() : nullptr;
        if (!entry) return;
        // An empty entry hides its row and stays out of the manager, so it cannot be selected
        // through it.
        if (!sellItem) {
          entry->Hide();
          return;
        }
        // The row keeps the index that Generate passes, because OnClickBuy sends it to the server
        // to name the goods. Renumbering the visible rows would buy something else.
        entry->Setup(*sellItem, index);
        entry->Show();
        manager->Add(entry);
      });
}

void UINpcDialog::GenerateMenu(const NpcDialogRendering& rendering) {
  CacheMenuList()->Generate<UINpcDialogMenuAction>(
      rendering.menuActions, FilterCategory::None,
      [this](int32_t, const UINpcDialogMenuAction& action, Engine::GameObject* row) {
        UINpcDialogMenu* entry = row ? row->GetComponent<UINpcDialogMenu>() : nullptr;
        if (!entry) return;
        entry->uiNpcDialog = this;
        // The action holds the menu index that the row's OnClickMenu sends.
        entry->SetData(action);
        entry->Show();
      });
}

UIList* UINpcDialog::CacheList(Engine::Ref<UIList>& cache, Engine::GameObject* prefab, Engine::Transform* container) {
  return UIList::Cached(cache, GetGameObject(), prefab, container);
}

UIList* UINpcDialog::CacheMenuList() {
  // An unset prefab is passed on as null, since taking its game object needs a live reference.
  return CacheList(menuList_, uiMenuPrefab ? &uiMenuPrefab->GetGameObject() : nullptr, uiMenuContainer.Get());
}

UIList* UINpcDialog::CacheSellItemList() {
  return CacheList(sellItemList_, uiSellItemPrefab ? &uiSellItemPrefab->GetGameObject() : nullptr,
                   uiSellItemContainer.Get());
}

UINpcSellItemSelectionManager* UINpcDialog::CacheSellItemSelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UINpcSellItemSelectionManager>(&GetGameObject());
  // Set on every call, so it overrides another mode given to an existing component.
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

// Removes its earlier listeners before adding new ones, so repeated calls leave one of each and a
// selection is handled once.
void UINpcDialog::Show_Builtin() {
  UINpcSellItemSelectionManager* manager = CacheSellItemSelectionManager();
  manager->eventOnSelected.Remove(selectHandle_);
  manager->eventOnDeselected.Remove(deselectHandle_);
  selectHandle_ = manager->eventOnSelected.Add([this](UINpcSellItem* entry) { OnSelectSellItem(entry); });
  deselectHandle_ = manager->eventOnDeselected.Add([this](UINpcSellItem* entry) { OnDeselectSellItem(entry); });
  // Taken off the view it was added to, which may differ from uiSellItemDialog if that was
  // reassigned meanwhile.
  if (UINpcSellItem* detail = dialogHideOwner_.Get()) detail->OnCloseCallback.Remove(dialogHideHandle_);
  dialogHideHandle_ = 0;
  dialogHideOwner_ = uiSellItemDialog;
  if (UINpcSellItem* detail = uiSellItemDialog.Get())
    dialogHideHandle_ = detail->OnCloseCallback.Add([this] { OnSellItemDialogHide(); });
}

// The close listener goes first. When DeselectAll then leads to OnDeselectSellItem,
// dialogHideOwner_ is already null, so the detail view is hidden without the listener being put
// back. The two selection listeners stay until the next Show_Builtin replaces them.
void UINpcDialog::Hide_Builtin() {
  if (UINpcSellItem* detail = dialogHideOwner_.Get()) detail->OnCloseCallback.Remove(dialogHideHandle_);
  dialogHideHandle_ = 0;
  dialogHideOwner_ = nullptr;
  CacheSellItemSelectionManager()->DeselectAll();
}

void UINpcDialog::OnSelectSellItem(UINpcSellItem* entry) {
  UINpcSellItem* detail = uiSellItemDialog.Get();
  if (!detail || !entry) return;
  detail->selectionManager = CacheSellItemSelectionManager();
  // The detail view gets the row's data and index, so buying from it sends the same request as
  // buying from the row.
  detail->Setup(entry->Data(), entry->indexOfData);
  detail->Show();
}

void UINpcDialog::OnDeselectSellItem(UINpcSellItem* entry) {
  (void)entry;
  UINpcSellItem* detail = uiSellItemDialog.Get();
  if (!detail) return;
  // Hidden because the selection went away: closing it must not deselect again.
  const bool listening = dialogHideOwner_.Get() == detail && dialogHideHandle_ != 0;
  if (listening) detail->OnCloseCallback.Remove(dialogHideHandle_);
  detail->Hide();
  // Put back under a new handle, so closing the detail view later still deselects its row.
  if (listening) dialogHideHandle_ = detail->OnCloseCallback.Add([this] { OnSellItemDialogHide(); });
}

// Reached when the detail view closes by itself; the deselection then runs through
// OnDeselectSellItem.
void UINpcDialog::OnSellItemDialogHide() { CacheSellItemSelectionManager()->DeselectSelectedUI(); }

}  // namespace Varkendel
