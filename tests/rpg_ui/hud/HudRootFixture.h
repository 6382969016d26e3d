/*
 * Gives each test its own world with a woken player, a fake controller that owns that player, and
 * a finished gameplay root, so a test needs only to change a reading, step frames and look at the
 * result. SetUp fixes the order: component kinds first, then the player, then the controller's
 * owner, and the root last. The small builders make objects inside the shared world, which keeps
 * them; the raw pointers here only borrow them. The readers at the end look objects up by name
 * below the root, so the names given in BuildRoot are what tests address.
 */
#pragma once

// The gameplay UI root in a small scene built as its template is (the HUD objects, the control
// layouts, the six target panels, plain windows by name, a dashboard and one combat text
// template), over a stand-in controller, HUD readings and the owning player's character.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "definitions/character/CharacterItem.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/items/WeaponItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "kinds/types/GameEntityTypes.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/hud/HudComponentKinds.h"
#include "screens/hud/UICharacterEntity.h"
#include "screens/hud/UICombatText.h"
#include "screens/hud/UIFollowWorldPosition.h"
#include "screens/hud/UIGameEntityPanels.h"
#include "support/EntityTemplates.h"
#include "support/FakeHudController.h"
#include "support/FakeHudSources.h"
#include "support/StubCharacterModel.h"

namespace HudTesting {

using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;
using Varkendel::UiPanelBase;

class HudRootTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 64;

  // The world must stay the first member: the scope and both fakes are constructed from it, and
  // members are destroyed in reverse order, so it also outlives them.
  Engine::World world;
  Engine::World::Scope scope{world};
  TestSupport::FakeHudSources sources{world};
  TestSupport::FakeHudController controller{world};
  Varkendel::PlayerCharacterEntity* player = nullptr;
  GamePlayUi* ui = nullptr;
  TestSupport::FakeVehicleDashboard* dashboard = nullptr;

  void SetUp() override {
    Varkendel::RegisterHudComponentKinds();
    Engine::GameObject* go = Engine::GameObject::Create(world, "Player");
    // Kept inactive until all three components are on the object, so none of them wakes before the
    // others exist.
    go->SetActive(false);
    player = go->AddComponent<Varkendel::PlayerCharacterEntity>();
    go->AddComponent<TestSupport::RecordingMovement>();
    go->AddComponent<TestSupport::StubCharacterModel>();
    go->SetActive(true);
    // Set before BuildRoot, which ends by switching the root on: an owning character is then
    // already in place.
    controller.owning = player;
    ui = BuildRoot("GamePlayUi");
  }

  template <class E>
  E* Entity(const std::string& name, const Engine::Vector3& position = {}) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->GetTransform().SetPosition(position);
    return go->AddComponent<E>();
  }

  // Sets only the child's own active flag; a child made active still counts as hidden while a
  // parent is inactive.
  Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name, bool active = true) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->GetTransform().SetParent(&parent.GetTransform());
    go->SetActive(active);
    return go;
  }
  // The object is inactive before C is added, so the window starts closed and wakes only when
  // something shows it.
  template <class C>
  C* Window(Engine::GameObject& parent, const std::string& name) {
    return Child(parent, name, false)->AddComponent<C>();
  }

  GamePlayUi* BuildRoot(const std::string& name) {
    Engine::GameObject* root = Engine::GameObject::Create(world, name);
    // The root stays off until the whole tree and the combat text field are in place; components
    // on it then wake to a complete scene.
    root->SetActive(false);
    Engine::GameObject* hud = Child(*root, "Hud");
    Child(*hud, "AvatarControls");
    Child(*hud, "VehicleControls");
    Child(*hud, "RunModeOn");
    Child(*hud, "RunModeOff", false);
    Engine::GameObject* character = Child(*hud, "CharacterControls");
    for (const char* layout : {"ButtonsControls", "TiltControls", "WheelControls"}) Child(*character, layout);
    dashboard = Child(*hud, "Dashboard")->AddComponent<TestSupport::FakeVehicleDashboard>();
    Child(*root, "CombatTexts");
    Window<Varkendel::UICharacterEntity>(*root, "TargetCharacter");
    Window<Varkendel::UIBaseGameEntity>(*root, "TargetNpc");
    Window<Varkendel::UIBaseGameEntity>(*root, "TargetItemDrop");
    Window<Varkendel::UIDamageableEntity>(*root, "TargetBuilding");
    Window<Varkendel::UIDamageableEntity>(*root, "TargetHarvestable");
    Window<Varkendel::UIBaseGameEntity>(*root, "TargetVehicle");
    for (const char* window : {"RefineItem",
                               "DismantleItem",
                               "BulkDismantleItems",
                               "RepairItem",
                               "EnhanceSocketItem",
                               "PlayerStorageItems",
                               "GuildStorageItems",
                               "BuildingStorageItems",
                               "BuildingCampfireItems",
                               "BuildingCraftItems",
                               "Dealing",
                               "DealingRequest",
                               "PartyInvitation",
                               "GuildInvitation",
                               "PlayerActivateMenu",
                               "IsWarping",
                               "ConstructBuilding",
                               "CurrentBuilding",
                               "CurrentDoor",
                               "CurrentStorage"})
      Window<UiPanelBase>(*root, window);

    // The template stands outside the root and inactive. It is therefore not found by Object and
    // not counted by CombatTextsShown, which sees only the copies under "CombatTexts".
    Engine::GameObject* text = Engine::GameObject::Create(world, "NormalDamageText");
    text->SetActive(false);
    text->AddComponent<Engine::Text>();
    text->AddComponent<Varkendel::UIFollowWorldPosition>();
    text->AddComponent<Varkendel::UIFollowWorldObject>();
    text->AddComponent<Varkendel::UICombatText>();

    auto* made = root->AddComponent<GamePlayUi>();
    // Has to be assigned before the root is switched on two lines below.
    made->uiCombatTextNormalDamage = text->GetComponent<Varkendel::UICombatText>();
    root->SetActive(true);
    return made;
  }

  // Throws on an unknown name, so a misspelt name fails the test with that name in the message and
  // never yields a null reference.
  Engine::GameObject& Object(const std::string& name) const {
    Engine::GameObject* go = Varkendel::FindNamedChild(ui->GetGameObject(), name);
    if (!go) throw std::runtime_error("no child " + name);
    return *go;
  }
  // Asks for the state in the hierarchy, so an object whose own flag is on reads false under a
  // hidden parent.
  bool Active(const std::string& name) const { return Object(name).ActiveInHierarchy(); }
  // Only for names whose object carries a UiPanelBase, such as those in BuildRoot's window list.
  UiPanelBase& Panel(const std::string& name) const { return *Object(name).GetComponent<UiPanelBase>(); }
  size_t CombatTextsShown() const { return Object("CombatTexts").GetTransform().Children().size(); }
  // Takes the last child as the newest text, and gives an empty string when none is up.
  std::string LastCombatText() const {
    const auto& texts = Object("CombatTexts").GetTransform().Children();
    return texts.empty() ? "" : texts.back()->GetGameObject().GetComponent<Engine::Text>()->text;
  }
  // Puts one weapon set in the player's hands (either hand may be empty) and lets a frame run.
  void HoldWeapons(const ::WeaponItem* right, const ::WeaponItem* left) {
    // A fresh set replaces the former one on each call, so a hand passed as null ends up empty
    // whatever it held before.
    auto weapons = std::make_shared<::EquipWeapons>();
    if (right) weapons->rightHand = ::CharacterItem::Create(*right, 1, 1);
    if (left) weapons->leftHand = ::CharacterItem::Create(*left, 1, 1);
    player->SetSelectableWeaponSets({weapons});
    world.Step(kFrame);
  }
};

}  // namespace HudTesting
