#pragma once

#include <string>

#include "definitions/world/NpcDialogRendering.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "screens/character/UINpcDialogMenu.h"
#include "ui/kit/UISelectionEntry.h"

class BaseNpcDialog;
class IPlayerCharacterData;

namespace Engine {
class GameObject;
class Image;
class Transform;
}  // namespace Engine

namespace Varkendel {

class TextWrapper;
class UICharacterQuest;
class UICraftItem;
class UIList;
class UINpcSellItem;
class UINpcSellItemSelectionManager;

// The NPC dialog window. Its data is the dialog node the server names; the node says what it
// shows for the owning character and the window applies it to its views.
class UINpcDialog : public UISelectionEntry<const BaseNpcDialog*> {
 public:
  Engine::Ref<TextWrapper> uiTextTitle;
  Engine::Ref<TextWrapper> uiTextDescription;
  Engine::Ref<Engine::Image> imageIcon;  // its object is active only while the node has an icon
  Engine::Ref<UINpcDialogMenu> uiMenuPrefab;
  Engine::Ref<Engine::Transform> uiMenuContainer;
  Engine::Ref<Engine::GameObject> uiMenuRoot;   // active only while there is a menu entry
  Engine::Ref<UINpcSellItem> uiSellItemDialog;  // detail view of the selected goods
  Engine::Ref<UINpcSellItem> uiSellItemPrefab;
  Engine::Ref<Engine::Transform> uiSellItemContainer;
  Engine::Ref<Engine::GameObject> uiSellItemRoot;  // active for shop nodes only
  Engine::Ref<UICharacterQuest> uiCharacterQuest;
  Engine::Ref<UICraftItem> uiCraftItem;

  Engine::Event<> onSwitchToNormalDialog;
  Engine::Event<> onSwitchToQuestDialog;
  Engine::Event<> onSwitchToSellItemDialog;
  Engine::Event<> onSwitchToCraftItemDialog;
  Engine::Event<> onSwitchToSaveRespawnPointDialog;
  Engine::Event<> onSwitchToWarpDialog;
  Engine::Event<> onSwitchToRefineItemDialog;
  Engine::Event<> onSwitchToDismantleItemDialog;
  Engine::Event<> onSwitchToPlayerStorageDialog;
  Engine::Event<> onSwitchToGuildStorageDialog;
  Engine::Event<> onSwitchToRepairItemDialog;

  std::string messageQuestAccept = "Accept";
  std::string messageQuestDecline = "Decline";
  std::string messageQuestAbandon = "Abandon";
  std::string messageQuestComplete = "Complete";
  std::string messageCraftItemConfirm = "Craft";
  std::string messageCraftItemCancel = "Cancel";
  std::string messageSaveRespawnPointConfirm = "Confirm";
  std::string messageSaveRespawnPointCancel = "Cancel";
  std::string messageWarpConfirm = "Confirm";
  std::string messageWarpCancel = "Cancel";
  std::string messageRefineItemConfirm = "Refine Item";
  std::string messageRefineItemCancel = "Cancel";
  std::string messageDismantleItemConfirm = "Dismantle Item";
  std::string messageDismantleItemCancel = "Cancel";
  std::string messagePlayerStorageConfirm = "Open Storage";
  std::string messagePlayerStorageCancel = "Cancel";
  std::string messageGuildStorageConfirm = "Open Storage";
  std::string messageGuildStorageCancel = "Cancel";
  std::string messageRepairItemConfirm = "Repair Item";
  std::string messageRepairItemCancel = "Cancel";

  // Events, the lists made on first use and what was shown last are not authored.
  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextTitle", uiTextTitle);
    v("uiTextDescription", uiTextDescription);
    v("imageIcon", imageIcon);
    v("uiMenuPrefab", uiMenuPrefab);
    v("uiMenuContainer", uiMenuContainer);
    v("uiMenuRoot", uiMenuRoot);
    v("uiSellItemDialog", uiSellItemDialog);
    v("uiSellItemPrefab", uiSellItemPrefab);
    v("uiSellItemContainer", uiSellItemContainer);
    v("uiSellItemRoot", uiSellItemRoot);
    v("uiCharacterQuest", uiCharacterQuest);
    v("uiCraftItem", uiCraftItem);
    v("messageQuestAccept", messageQuestAccept);
    v("messageQuestDecline", messageQuestDecline);
    v("messageQuestAbandon", messageQuestAbandon);
    v("messageQuestComplete", messageQuestComplete);
    v("messageCraftItemConfirm", messageCraftItemConfirm);
    v("messageCraftItemCancel", messageCraftItemCancel);
    v("messageSaveRespawnPointConfirm", messageSaveRespawnPointConfirm);
    v("messageSaveRespawnPointCancel", messageSaveRespawnPointCancel);
    v("messageWarpConfirm", messageWarpConfirm);
    v("messageWarpCancel", messageWarpCancel);
    v("messageRefineItemConfirm", messageRefineItemConfirm);
    v("messageRefineItemCancel", messageRefineItemCancel);
    v("messageDismantleItemConfirm", messageDismantleItemConfirm);
    v("messageDismantleItemCancel", messageDismantleItemCancel);
    v("messagePlayerStorageConfirm", messagePlayerStorageConfirm);
    v("messagePlayerStorageCancel", messagePlayerStorageCancel);
    v("messageGuildStorageConfirm", messageGuildStorageConfirm);
    v("messageGuildStorageCancel", messageGuildStorageCancel);
    v("messageRepairItemConfirm", messageRepairItemConfirm);
    v("messageRepairItemCancel", messageRepairItemCancel);
  }

  // The menu texts and which optional views this window has, as a node reads them.
  NpcDialogWindowInfo WindowInfo() const;
  const BaseNpcDialog* LastData() const { return lastData_; }

  // Hides what the node shown before left, shows the new node's heading and renders it.
  void UpdateData() override;

  UIList* CacheMenuList();
  UIList* CacheSellItemList();
  UINpcSellItemSelectionManager* CacheSellItemSelectionManager();

  // The window's open and close hooks; the window runs them when it becomes active and inactive.
  void Show_Builtin();
  void Hide_Builtin();

  void OnSelectSellItem(UINpcSellItem* entry);
  void OnDeselectSellItem(UINpcSellItem* entry);
  void OnSellItemDialogHide();

 protected:
  // The parts the layout left unset, by their children's names: the texts "Title" and
  // "Description", the image "Icon", the menu root "Menu" with the rows' parent "MenuList", the
  // shop root "Shop" with "Goods", the goods' detail "SellItemDialog", the views "Quest" and
  // "Craft", and the button "Close", which hides the window.
  void Awake() override;

  void OnEnable() override { Show_Builtin(); }
  void OnDisable() override { Hide_Builtin(); }

 private:
  void UnrenderUI();
  void RenderUI(const BaseNpcDialog& node);
  void Apply(const NpcDialogRendering& rendering, const IPlayerCharacterData& character);
  void RaiseSwitchEvent(NpcDialogSwitchEvent switchEvent);
  void GenerateSellItems(const NpcDialogRendering& rendering);
  void GenerateMenu(const NpcDialogRendering& rendering);

  const BaseNpcDialog* lastData_ = nullptr;  // records live as long as the world
  // The list on this object kept in `cache`, added on first use with its row template and parent.
  UIList* CacheList(Engine::Ref<UIList>& cache, Engine::GameObject* prefab, Engine::Transform* container);

  Engine::Ref<UIList> menuList_;
  Engine::Ref<UIList> sellItemList_;
  Engine::Event<UINpcSellItem*>::Handle selectHandle_ = 0;
  Engine::Event<UINpcSellItem*>::Handle deselectHandle_ = 0;
  Engine::Event<>::Handle dialogHideHandle_ = 0;
  Engine::Ref<UINpcSellItem> dialogHideOwner_;  // the detail view the close listener is on
  void BindParts();
  bool partsBound_ = false;
};

}  // namespace Varkendel
