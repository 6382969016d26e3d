/*
 * Gives tests of the NPC dialog window a scene wired by hand, so that they can open dialogs and
 * read back what a player would see. SetUp prepares the quest and the client first and builds the
 * window last, because activating the finished window is the final step of BuildWindow. Tests then
 * create dialogs through Dialog, read the scene through MenuRows, ShopRows, Title and Description,
 * and find the window's requests in the client's two vectors. Scene objects are created in the
 * world and only pointed to from here, while quests and dialogs are owned by the fixture.
 */
#pragma once

// The NPC dialog window in a small scene (heading, menu list, shop list with its detail view,
// quest and recipe views) over a small dialog graph, with a client that writes down requests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/items/ItemOperationsFixture.h"
#include "definitions/world/NpcDialog.h"
#include "definitions/world/Quest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/CharacterUiComponentKinds.h"
#include "screens/character/INpcDialogClient.h"
#include "screens/character/UICharacterQuest.h"
#include "screens/character/UICraftItem.h"
#include "screens/character/UINpcDialog.h"
#include "screens/character/UINpcDialogMenu.h"
#include "screens/character/UINpcSellItem.h"
#include "ui/kit/TextWrapper.h"

namespace NpcDialogWindowTesting {

using namespace Varkendel;

// Accepts both kinds of request by returning true, but carries none of them out: a recorded
// purchase changes neither gold nor items.
class TestClient : public INpcDialogClient {
 public:
  // Borrowed; null until SetUp points it at the fixture's character data.
  const IPlayerCharacterData* character = nullptr;
  bool alive = true;
  // Indices in call order, widened from uint8_t so that a failed comparison prints numbers rather
  // than characters.
  std::vector<int32_t> menus;
  std::vector<std::pair<int32_t, int32_t>> buys;

  const IPlayerCharacterData* OwningCharacterData() const override { return character; }
  bool IsOwningCharacterAlive() const override { return alive; }
  bool CallServerSelectNpcDialogMenu(uint8_t menuIndex) override {
    menus.push_back(menuIndex);
    return true;
  }
  bool CallServerBuyNpcItem(int32_t index, int32_t amount) override {
    buys.emplace_back(index, amount);
    return true;
  }
};

// Pairs a row's text with the index it would send, so a comparison also fails when the right text
// carries the wrong index.
struct Row {
  std::string text;
  int32_t menuIndex;
  bool operator==(const Row&) const = default;
};
// GoogleTest finds this operator through Row's namespace and prints a mismatch as (text, index)
// instead of raw bytes.
inline std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << "(" << r.text << ", " << r.menuIndex << ")";
}

class NpcDialogWindowTest : public ItemOpsTesting::ItemOperationsTest {
 protected:
  std::unique_ptr<Quest> oreQuest = ItemOpsTesting::Named<Quest>("OreQuest");
  // Holding unique_ptr keeps the pointers returned by Dialog valid when the vector grows.
  std::vector<std::unique_ptr<NpcDialog>> dialogs;
  TestClient client;

  // This pointer and the ones below are null until BuildWindow has run.
  UINpcDialog* window = nullptr;
  Engine::GameObject* menuRoot = nullptr;
  Engine::GameObject* menuContainer = nullptr;
  Engine::GameObject* shopRoot = nullptr;
  Engine::GameObject* shopContainer = nullptr;
  UINpcSellItem* shopDetail = nullptr;
  UICharacterQuest* questView = nullptr;
  UICraftItem* craftView = nullptr;
  Engine::Image* icon = nullptr;

  // Derives both texts from the name: "Smith" gets the title "Smith title" and the description
  // "Smith text". The fixture keeps ownership of the result.
  NpcDialog* Dialog(const std::string& name, NpcDialogType type) {
    dialogs.push_back(ItemOpsTesting::Named<NpcDialog>(name));
    dialogs.back()->type = type;
    dialogs.back()->title = name + " title";
    dialogs.back()->description = name + " text";
    return dialogs.back().get();
  }

  void SetUp() override {
    ItemOperationsTest::SetUp();
    // Comes before BuildWindow, which adds components of these kinds.
    RegisterCharacterUiComponentKinds();
    QuestTask collectOre;
    collectOre.taskType = QuestTaskType::CollectItem;
    // The quest's single task asks for two ore.
    collectOre.itemAmount = ItemAmount{ore.get(), 2};
    oreQuest->tasks = {collectOre};
    GameInstance::AddQuests(std::vector<Quest*>{oreQuest.get()});

    client.character = &data;
    // The client is in place under this world before the window is first activated.
    INpcDialogClient::Register(world, &client);
    BuildWindow();
  }
  // Runs before the fixture's members are destroyed, so the registration never outlives the client
  // it points to.
  void TearDown() override { INpcDialogClient::Unregister(world, &client); }

  // A null parent leaves the object at the top level of the world.
  Engine::GameObject* Child(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    if (parent) go->GetTransform().SetParent(&parent->GetTransform());
    return go;
  }
  // Text goes on first, so it is already present when TextWrapper is added to the same object.
  TextWrapper* Label(Engine::GameObject* go) {
    go->AddComponent<Engine::Text>();
    return go->AddComponent<TextWrapper>();
  }

  // Both templates are inactive and stand outside the window, so MenuRows and ShopRows, which walk
  // the containers, do not count them.
  void BuildWindow() {
    Engine::GameObject* menuTemplate = Child("MenuTemplate", nullptr);
    menuTemplate->SetActive(false);
    UINpcDialogMenu* menuPrefab = menuTemplate->AddComponent<UINpcDialogMenu>();
    menuPrefab->uiTextTitle = Label(Child("Label", menuTemplate));
    Engine::GameObject* sellTemplate = Child("SellTemplate", nullptr);
    sellTemplate->SetActive(false);
    UINpcSellItem* sellPrefab = sellTemplate->AddComponent<UINpcSellItem>();
    sellPrefab->uiTextSellPrice = Label(Child("Price", sellTemplate));

    Engine::GameObject* root = Child("NpcDialog", nullptr);
    root->SetActive(false);  // filled before it opens, as a scene would be
    window = root->AddComponent<UINpcDialog>();
    window->uiTextTitle = Label(Child("Title", root));
    window->uiTextDescription = Label(Child("Description", root));
    Engine::GameObject* iconObject = Child("Icon", root);
    icon = iconObject->AddComponent<Engine::Image>();
    window->imageIcon = icon;
    menuRoot = Child("Menu", root);
    menuContainer = Child("Rows", menuRoot);
    window->uiMenuRoot = menuRoot;
    window->uiMenuContainer = &menuContainer->GetTransform();
    window->uiMenuPrefab = menuPrefab;
    shopRoot = Child("Shop", root);
    shopContainer = Child("Goods", shopRoot);
    window->uiSellItemRoot = shopRoot;
    window->uiSellItemContainer = &shopContainer->GetTransform();
    window->uiSellItemPrefab = sellPrefab;
    // The detail view hangs under the window and not under the shop, so ShopRows cannot mistake it
    // for a shop entry.
    Engine::GameObject* detail = Child("Detail", root);
    shopDetail = detail->AddComponent<UINpcSellItem>();
    shopDetail->uiTextSellPrice = Label(Child("Price", detail));
    window->uiSellItemDialog = shopDetail;
    questView = Child("Quest", root)->AddComponent<UICharacterQuest>();
    window->uiCharacterQuest = questView;
    craftView = Child("Craft", root)->AddComponent<UICraftItem>();
    window->uiCraftItem = craftView;
    root->SetActive(true);
  }

  // The active menu rows, in order.
  std::vector<Row> MenuRows() const {
    std::vector<Row> out;
    for (Engine::Transform* t : menuContainer->GetTransform().Children()) {
      // Tests the row's own flag only. Whether the menu as a whole is shown has to be checked on
      // menuRoot.
      if (!t->GetGameObject().ActiveSelf()) continue;
      auto* entry = t->GetGameObject().GetComponent<UINpcDialogMenu>();
      out.push_back({entry->uiTextTitle->Text(), entry->Data().menuIndex});
    }
    return out;
  }
  // The active shop entries in sibling order, as borrowed pointers into the scene.
  std::vector<UINpcSellItem*> ShopRows() const {
    std::vector<UINpcSellItem*> out;
    for (Engine::Transform* t : shopContainer->GetTransform().Children())
      if (t->GetGameObject().ActiveSelf()) out.push_back(t->GetGameObject().GetComponent<UINpcSellItem>());
    return out;
  }
  std::string Title() const { return window->uiTextTitle->Text(); }
  std::string Description() const { return window->uiTextDescription->Text(); }
};

}  // namespace NpcDialogWindowTesting
