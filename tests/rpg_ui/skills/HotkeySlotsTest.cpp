// The hotkey slots against the owning character's record: what a slot resolves to as stacks are
// used up, equipment moves and skills are unlearned; what it refuses; and the shared aim state
// with and without a joystick handler.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definitions/character/CharacterHotkey.h"
#include "definitions/skills/Skill.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "rpg_ui/character/CharacterViewsFixture.h"
#include "screens/hotkeys/HotkeysComponentKinds.h"
#include "screens/hotkeys/IHotkeyJoystickEventHandler.h"
#include "screens/hotkeys/IHotkeyUser.h"
#include "screens/hotkeys/UICharacterHotkey.h"
#include "screens/hotkeys/UICharacterHotkeyAssigner.h"
#include "screens/hotkeys/UICharacterHotkeyJoystickEventHandler.h"
#include "screens/hotkeys/UICharacterHotkeys.h"
#include "screens/items/UICharacterItem.h"
#include "screens/skills/UICharacterSkill.h"

namespace CharacterViewsTesting {
namespace {

// A skill aimed by hand: counts what the slot tells it.
class AimedSkill : public Skill {
 public:
  int updates = 0, finished = 0, cancelled = 0;
  // True makes a click on the slot start aiming instead of using the skill at once.
  bool HasCustomAimControls() const override { return true; }
  std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2, const AimControlData&) override {
    ++updates;
    // The z coordinate carries the number of the call, so a test can tell which frame's aim was
    // used.
    return Engine::Vector3(1, 2, static_cast<float>(updates));
  }
  // The conditional picks which counter to raise: a cancel never counts as a finish.
  void FinishAimControls(bool isCancel) override { ++(isCancel ? cancelled : finished); }
};

// Stands in the world as its hotkey user and stores each use instead of acting on it, so an empty
// list proves that a slot has used nothing yet.
class RecordingHotkeyUser : public IHotkeyUser {
 public:
  struct Use {
    HotkeyType type;
    std::string relateId;
    std::optional<Engine::Vector3> aim;
  };
  std::vector<Use> uses;
  void UseHotkey(HotkeyType type, const std::string& relateId, std::optional<Engine::Vector3> aim) override {
    uses.push_back({type, relateId, aim});
  }
};

// A handler that claims one slot but has no aim position to give. It is not a component, so
// whoever registers it must also unregister it before it is freed.
class OwningJoystick : public IHotkeyJoystickEventHandler {
 public:
  UICharacterHotkey* slot = nullptr;
  UICharacterHotkey* GetUICharacterHotkey() const override { return slot; }
  bool Interactable() const override { return true; }
  bool IsDragging() const override { return false; }
  std::optional<Engine::Vector3> AimPosition() const override { return std::nullopt; }
  void UpdateEvent() override {}
};

// Builds a bar of two slots over the character record of the base fixture. Tests change the record
// first and then call UpdateData on the bar, directly or through Bind, because the slots are
// checked against what that update resolved.
class HotkeySlotsTest : public CharacterViewsTest {
 protected:
  std::unique_ptr<AimedSkill> meteor = Named<AimedSkill>("Meteor");
  std::unique_ptr<Skill> dash = Named<Skill>("Dash");
  std::unique_ptr<Skill> toughnessLike = Named<Skill>("Endurance");
  std::unique_ptr<PlayerCharacter> adept = Named<PlayerCharacter>("Adept");
  RecordingHotkeyUser user;
  UICharacterHotkeys* bar = nullptr;
  UICharacterHotkey* slot1 = nullptr;
  UICharacterHotkey* slot2 = nullptr;
  Engine::MouseDevice* mouse = nullptr;

  void SetUp() override {
    CharacterViewsTest::SetUp();
    RegisterHotkeysComponentKinds();
    meteor->entityName = "Meteor";
    dash->entityName = "Dash";
    // GameInstance is handed raw pointers; the fixture's unique_ptr members keep the ownership.
    GameInstance::AddSkills(std::vector<BaseSkill*>{meteor.get(), dash.get(), toughnessLike.get()});
    GameInstance::AddCharacters(std::vector<BaseCharacter*>{adept.get()});
    // The record takes a class that is given no skill levels here, so a skill learned at level 2
    // also reads as level 2 on the slot.
    data.dataId = adept->DataId();
    controller.record = &data;
    // The user is a member of the fixture, so TearDown has to take it out of the world again.
    world.RegisterSingle<IHotkeyUser>(&user);
    mouse = &Engine::Input::Of(world).AddSource<Engine::MouseDevice>();

    Engine::GameObject* panel = Child("Hotkeys");
    // Kept inactive until the prefabs and slots are set, so the bar does not become active half
    // wired.
    panel->SetActive(false);
    bar = panel->AddComponent<UICharacterHotkeys>();
    bar->uiCharacterSkillPrefab = SkillPrefab();
    bar->uiCharacterItemPrefab = ItemPrefab();
    slot1 = Child("Slot1", panel)->AddComponent<UICharacterHotkey>();
    slot2 = Child("Slot2", panel)->AddComponent<UICharacterHotkey>();
    // The entry with an empty id names slot2 a second time; slot2 must still follow the hotkey
    // bound to "2".
    bar->uiCharacterHotkeys = {{"1", slot1}, {"2", slot2}, {"", slot2}};
    panel->SetActive(true);
  }
  void TearDown() override {
    // The slot in use is static state that outlives the fixture; left set, it would carry a slot
    // of this world into the next test.
    UICharacterHotkeys::SetUsingHotkey(nullptr);
    world.UnregisterSingle<IHotkeyUser>(&user);
    CharacterViewsTest::TearDown();
  }
  UICharacterSkill* SkillPrefab() {
    Engine::GameObject* go = Child("SkillCard");
    go->SetActive(false);
    auto* card = go->AddComponent<UICharacterSkill>();
    return card;
  }
  UICharacterItem* ItemPrefab() {
    Engine::GameObject* go = Child("ItemCard");
    go->SetActive(false);
    return go->AddComponent<UICharacterItem>();
  }
  // Adds a hotkey to the record and refreshes the bar. It does not replace an earlier hotkey of
  // the same id, so a test that binds an id again clears the list first.
  void Bind(const std::string& hotkeyId, HotkeyType type, const std::string& relateId) {
    auto hotkey = std::make_shared<CharacterHotkey>();
    hotkey->hotkeyId = hotkeyId;
    hotkey->type = type;
    hotkey->relateId = relateId;
    data.hotkeys.Add(hotkey);
    bar->UpdateData(&data);
  }
  // The caches are marked because skills are looked up through them; after a bare change of the
  // list a lookup could still give the old skills. The bar is not refreshed here.
  void Learn(const BaseSkill& skill, int16_t level) {
    data.skills.Add(CharacterSkill::Create(skill, level));
    CharacterDataCacheManager::MarkToMakeCaches(&data);
  }
  // Holds the button down for exactly one frame. The release is set without a step, so it is only
  // noticed if the test steps the world again.
  void Press() {
    mouse->SetButton(0, true);
    world.Step(0.02f);
    mouse->SetButton(0, false);
  }
};

TEST_F(HotkeySlotsTest, SlotFollowsStacksEquipmentAndLearnedSkills) {
  CharacterItemPtr first = Carry(*potion, 2);
  CharacterItemPtr second = Carry(*potion, 5);
  CharacterItemPtr blade = Carry(*sword);
  // A potion is bound by the id of its definition, so any stack of that kind can fill the slot;
  // the sword below is bound by the id of the one item carried.
  Bind("1", HotkeyType::Item, potion->Id());
  Bind("2", HotkeyType::Item, blade->id);
  struct Case {
    const char* what;
    std::function<void()> change;
    UICharacterHotkey* slot;
    bool assigned;
    CharacterItemPtr shown;
    InventoryType place;
  };
  // The rows run in order on one record. Carried are the stacks of 2 and 5 and then the blade, so
  // removing index 0 twice uses up both stacks and leaves the blade for the fourth row.
  const std::vector<Case> cases = {
      {"the first stack", [] {}, slot1, true, first, InventoryType::NonEquipItems},
      {"first stack used up", [&] { data.nonEquipItems.RemoveAt(0); }, slot1, true, second,
       InventoryType::NonEquipItems},
      {"no stack left", [&] { data.nonEquipItems.RemoveAt(0); }, slot1, false, nullptr, InventoryType::NonEquipItems},
      {"equipment carried", [] {}, slot2, true, blade, InventoryType::NonEquipItems},
      {"equipment worn",
       [&] {
         // The same item object moves from one list to the other, so its id still matches the
         // hotkey and only the reported place changes.
         data.nonEquipItems.Clear();
         data.equipItems.Add(blade);
       },
       slot2, true, blade, InventoryType::EquipItems},
      {"equipment gone", [&] { data.equipItems.Clear(); }, slot2, false, nullptr, InventoryType::NonEquipItems},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    bar->UpdateData(&data);
    EXPECT_EQ(c.slot->IsAssigned(), c.assigned);
    // With nothing to show there is no item to compare, so the place given in such a row is not
    // checked.
    if (!c.shown) continue;
    ASSERT_NE(c.slot->uiCharacterItem.Get(), nullptr);
    EXPECT_EQ(c.slot->uiCharacterItem->Data().characterItem, c.shown);
    EXPECT_EQ(c.slot->uiCharacterItem->Data().inventoryType, c.place);
  }

  // A skill hotkey: shown while learned, hidden (and not aimed) once unlearned.
  data.hotkeys.Clear();
  Learn(*meteor, 2);
  Bind("1", HotkeyType::Skill, meteor->Id());
  EXPECT_TRUE(slot1->IsAssigned());
  EXPECT_EQ(slot1->UsingSkillLevel(), 2);
  EXPECT_TRUE(slot1->HasCustomAimControls());
  data.skills.Clear();
  // Without this mark the bar could still find the skill in the cached list and keep the slot
  // assigned.
  CharacterDataCacheManager::MarkToMakeCaches(&data);
  bar->UpdateData(&data);
  EXPECT_FALSE(slot1->IsAssigned());
  EXPECT_FALSE(slot1->HasCustomAimControls());
}

TEST_F(HotkeySlotsTest, SlotRefusesWhatTheBarDoesNotTake) {
  Learn(*dash, 1);
  Learn(*meteor, 1);
  bar->UpdateData(&data);
  struct Case {
    const char* what;
    bool accepted;
    std::function<bool()> check;
  };
  toughnessLike->skillType = SkillType::Passive;
  // The checks run later, in the loop, and their changes stay. The third row empties the learned
  // skills, so the accepted skill has to come before it; the last sets the bar's filter, so the
  // accepted potion does too. Each record made inside a check lives until the call that takes its
  // pointer has returned.
  const std::vector<Case> cases = {
      {"an active skill", true, [&] { return slot1->CanAssignCharacterSkill(CharacterSkill::Create(*dash, 1).get()); }},
      {"a passive skill", false,
       [&] { return slot1->CanAssignCharacterSkill(CharacterSkill::Create(*toughnessLike, 1).get()); }},
      {"a skill not learned", false,
       [&] {
         data.skills.Clear();
         CharacterDataCacheManager::MarkToMakeCaches(&data);
         return slot1->CanAssignCharacterSkill(CharacterSkill::Create(*dash, 1).get());
       }},
      {"a potion", true, [&] { return slot1->CanAssignCharacterItem(CharacterItem::Create(*potion).get()); }},
      {"junk", false, [&] { return slot1->CanAssignCharacterItem(CharacterItem::Create(*ore).get()); }},
      {"an empty record", false, [&] { return slot1->CanAssignCharacterItem(nullptr); }},
      {"another category", false,
       [&] {
         // The same kind of potion was accepted two rows up, so the filter is the only thing that
         // refuses it here.
         bar->filterCategory = FilterCategory::Tool;
         return slot1->CanAssignCharacterItem(CharacterItem::Create(*potion).get());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.check(), c.accepted);
  }
  // Without an owning entity nothing is sent, accepted or not.
  EXPECT_FALSE(slot1->AssignItem(*CharacterItem::Create(*potion)));
}

TEST_F(HotkeySlotsTest, AimWithoutAJoystickHandlerEndsOnThePrimaryPress) {
  Learn(*meteor, 1);
  Bind("1", HotkeyType::Skill, meteor->Id());
  // This starts the aim and makes slot1 the shared slot in use; the skill itself is not used yet.
  slot1->OnClickUse();
  EXPECT_EQ(UICharacterHotkeys::UsingHotkey(), slot1);
  world.Step(0.02f);
  world.Step(0.02f);
  // One update for each frame stepped while aiming, and still no use.
  EXPECT_EQ(meteor->updates, 2);
  EXPECT_TRUE(user.uses.empty());
  Press();
  ASSERT_EQ(user.uses.size(), 1u);
  EXPECT_EQ(user.uses[0].type, HotkeyType::Skill);
  EXPECT_EQ(user.uses[0].relateId, meteor->Id());
  // The position of the press's own frame.
  ASSERT_TRUE(user.uses[0].aim.has_value());
  // Two frames before the press and the press's own frame make three updates, and the skill puts
  // that count into z.
  EXPECT_EQ(user.uses[0].aim->z, 3);
  EXPECT_EQ(meteor->finished, 1);
  EXPECT_EQ(UICharacterHotkeys::UsingHotkey(), nullptr);

  // A second click on the aiming slot cancels it and uses nothing.
  slot1->OnClickUse();
  slot1->OnClickUse();
  // A cancel ends the aim through the same FinishAimControls as a use does, but with the flag set,
  // so the list of uses stays at one.
  EXPECT_EQ(meteor->cancelled, 1);
  EXPECT_EQ(user.uses.size(), 1u);
  EXPECT_EQ(UICharacterHotkeys::UsingHotkey(), nullptr);
}

TEST_F(HotkeySlotsTest, AJoystickHandlerOwnsItsSlotsAimAndLeavesWhenGone) {
  Learn(*meteor, 1);
  Bind("1", HotkeyType::Skill, meteor->Id());
  // The list of handlers is static, so the test compares with the count it found instead of
  // expecting zero.
  const size_t before = UICharacterHotkeys::HotkeyJoystickCount();
  auto joystick = std::make_unique<OwningJoystick>();
  joystick->slot = slot1;
  UICharacterHotkeys::RegisterHotkeyJoystick(joystick.get());
  UICharacterHotkeys::RegisterHotkeyJoystick(joystick.get());  // held once
  EXPECT_EQ(UICharacterHotkeys::HotkeyJoystickCount(), before + 1);
  slot1->OnClickUse();
  // The same press that ends an aim when no handler owns the slot.
  Press();
  // The press does not finish it: the handler's (empty) position is copied, nothing is used.
  EXPECT_TRUE(user.uses.empty());
  // While the handler owns the aim, the slot does not ask the skill for a position.
  EXPECT_EQ(meteor->updates, 0);
  EXPECT_FALSE(UICharacterHotkeys::HotkeyAimPosition().has_value());
  EXPECT_EQ(UICharacterHotkeys::UsingHotkey(), slot1);
  // Clicking again is still the way out: it cancels the aim with a handler present too.
  slot1->OnClickUse();
  EXPECT_EQ(meteor->cancelled, 1);
  // The list holds a plain pointer, so the handler has to leave before its unique_ptr frees it.
  UICharacterHotkeys::UnregisterHotkeyJoystick(joystick.get());

  // A component handler destroyed leaves the list by itself.
  Engine::GameObject* go = Child("Joystick", &slot2->GetGameObject());
  auto* component = go->AddComponent<UICharacterHotkeyJoystickEventHandler>();
  UICharacterHotkeys::RegisterHotkeyJoystick(component);
  // A handler is held once, so the count rises by one even if the component has joined on its own.
  EXPECT_EQ(UICharacterHotkeys::HotkeyJoystickCount(), before + 1);
  world.Destroy(go);
  // The frame is run first so that a destruction put off until a step is done before the count is
  // read.
  world.Step(0.02f);
  EXPECT_EQ(UICharacterHotkeys::HotkeyJoystickCount(), before);
}

TEST_F(HotkeySlotsTest, AssignerWithoutAnOwningCharacterShowsNothing) {
  // The base setup gave the controller a record; without one there is no character to assign for,
  // although slot1 itself is valid.
  controller.record = nullptr;
  Engine::GameObject* go = Child("Assigner");
  // Inactive from the start, so only Show could have made it visible.
  go->SetActive(false);
  auto* assigner = go->AddComponent<UICharacterHotkeyAssigner>();
  assigner->Setup(slot1);
  assigner->Show();
  EXPECT_FALSE(assigner->IsVisible());
}

}  // namespace
}  // namespace CharacterViewsTesting
