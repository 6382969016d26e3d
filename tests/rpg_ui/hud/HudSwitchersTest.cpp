// The HUD's pictures and buttons that follow the owning character and its controller: the weapon
// type and class pictures, the zoom button, and the buff list of a character's panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/items/ZoomWeaponAbility.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "rpg_ui/hud/HudRootFixture.h"
#include "screens/character/UICharacterBuff.h"
#include "screens/character/UICharacterBuffs.h"
#include "screens/hud/HudActivators.h"
#include "screens/hud/HudImageSwitchers.h"
#include "support/FakeWeaponAbilityController.h"
#include "support/NamedRecord.h"

namespace HudTesting {
namespace {

using TestSupport::Named;

// Each row changes the weapons and runs one frame, then reads the sprite. The rows share one
// picture, so each also shows that nothing of the row before it sticks.
TEST_F(HudRootTest, TheWeaponPictureFollowsTheAvailableWeaponsType) {
  auto swordType = Named<WeaponType>("SwordType");
  auto bowType = Named<WeaponType>("BowType");
  auto staffType = Named<WeaponType>("StaffType");
  auto sword = Named<WeaponItem>("Sword");
  sword->weaponType = swordType.get();
  auto bow = Named<WeaponItem>("Bow");
  bow->weaponType = bowType.get();
  auto staff = Named<WeaponItem>("Staff");
  staff->weaponType = staffType.get();
  // The items are registered with the game instance before any weapon made from them is put in a
  // hand.
  Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{sword.get(), bow.get(), staff.get()});

  Engine::GameObject* go = Engine::GameObject::Create(world, "WeaponIcon");
  go->SetActive(false);
  auto* image = go->AddComponent<Engine::Image>();
  auto* picture = go->AddComponent<Varkendel::ImageBasedOnEquippedWeaponType>();
  picture->defaultSprite = "unarmed";
  // The bow type is listed twice on purpose: the later pair wins, so a bow shows "bow" and not
  // "old bow".
  picture->variesSprites = {{swordType.get(), "sword"}, {bowType.get(), "old bow"}, {bowType.get(), "bow"}};
  go->SetActive(true);
  EXPECT_EQ(picture->image.Get(), image);  // the image on its own object

  struct Row {
    const char* name;
    const WeaponItem* right;
    const WeaponItem* left;
    const char* sprite;
  };
  // The right hand decides when both are filled; the left counts when the right is empty. The
  // staff's type has no pair, so it falls back to the default just as empty hands do.
  const std::vector<Row> rows = {{"a listed type", sword.get(), nullptr, "sword"},
                                 {"the later pair of a key", nullptr, bow.get(), "bow"},
                                 {"the right hand first", sword.get(), bow.get(), "sword"},
                                 {"a type not listed", staff.get(), nullptr, "unarmed"},
                                 {"empty hands", nullptr, nullptr, "unarmed"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HoldWeapons(row.right, row.left);
    EXPECT_EQ(image->sprite, row.sprite);
  }
  // Without an owning character the picture stays.
  auto weapons = std::make_shared<EquipWeapons>();
  // The last row left "unarmed" showing. A sword now goes into the player's hands, but the owner
  // is cleared before the frame runs, so a picture that still read the player would turn to
  // "sword".
  weapons->rightHand = CharacterItem::Create(*sword, 1, 1);
  player->SetSelectableWeaponSets({weapons});
  controller.owning = nullptr;
  world.Step(kFrame);
  EXPECT_EQ(image->sprite, "unarmed");
}

// Here the image sits on a child and is assigned by hand, unlike the weapon picture, which finds
// the one on its own object.
TEST_F(HudRootTest, TheClassPictureFollowsTheOwningCharactersClass) {
  auto mage = Named<PlayerCharacter>("Mage");
  auto driver = Named<PlayerCharacter>("Driver");
  Varkendel::GameInstance::AddCharacters(std::vector<BaseCharacter*>{mage.get(), driver.get()});
  Engine::GameObject* go = Engine::GameObject::Create(world, "ClassIcon");
  go->SetActive(false);  // the pairs are read when the component wakes
  Engine::GameObject* icon = Child(*go, "Icon");
  auto* image = icon->AddComponent<Engine::Image>();
  auto* picture = go->AddComponent<Varkendel::ImageBasedOnPlayingCharacterClass>();
  picture->image = image;
  picture->defaultSprite = "unknown";
  picture->variesSprites = {{mage.get(), "mage"}};
  go->SetActive(true);
  struct Row {
    int32_t dataId;
    const char* sprite;
  };
  // The driver is a registered class without a pair, so it shows the default sprite; so does id 0.
  // The mage comes first, so the default must replace a sprite already set.
  for (const Row& row : {Row{mage->DataId(), "mage"}, Row{driver->DataId(), "unknown"}, Row{0, "unknown"}}) {
    SCOPED_TRACE(row.dataId);
    player->SetDataId(row.dataId);
    world.Step(kFrame);
    EXPECT_EQ(image->sprite, row.sprite);
  }
}

// Needs neither root nor player, so it runs in a world of its own instead of the fixture's.
TEST(ZoomButtonActivatorTest, ShowsWhileTheWeaponInHandHasAScope) {
  Engine::World world;
  Engine::World::Scope scope{world};
  auto zoom = Named<ZoomWeaponAbility>("Scope");
  TestSupport::IdleWeaponAbility idle;
  Engine::GameObject* go = Engine::GameObject::Create(world, "ZoomButton");
  Engine::GameObject* button = Engine::GameObject::Create(world, "Button");
  button->GetTransform().SetParent(&go->GetTransform());
  auto* activator = go->AddComponent<Varkendel::ZoomButtonActivator>();
  activator->activateObjects = {button};

  // The button is created active, so this step shows that a missing controller hides it and
  // doesn't merely leave it as it was.
  world.Step(1.0f / 60);  // no controller yet
  EXPECT_FALSE(button->ActiveSelf());

  auto* first =
      Engine::GameObject::Create(world, "Controller")->AddComponent<TestSupport::FakeWeaponAbilityController>();
  struct Row {
    const char* name;
    BaseWeaponAbility* ability;
    bool shown;
  };
  // The scope comes first and last: the button has to come back after being hidden, and canZoom
  // has to agree with it in each row.
  for (const Row& row : {Row{"a scope", zoom.get(), true}, Row{"another ability", &idle, false},
                         Row{"no ability", nullptr, false}, Row{"the scope again", zoom.get(), true}}) {
    SCOPED_TRACE(row.name);
    first->ability = row.ability;
    world.Step(1.0f / 60);
    EXPECT_EQ(button->ActiveSelf(), row.shown);
    EXPECT_EQ(activator->canZoom, row.shown);
  }
  EXPECT_EQ(activator->Controller(), first);

  // The controller goes (a scene reload): the button hides, and the next controller is taken.
  Engine::DestroyImmediate(&first->GetGameObject());
  world.Step(1.0f / 60);
  EXPECT_FALSE(button->ActiveSelf());
  auto* second =
      Engine::GameObject::Create(world, "Controller")->AddComponent<TestSupport::FakeWeaponAbilityController>();
  second->ability = zoom.get();
  world.Step(1.0f / 60);
  EXPECT_TRUE(button->ActiveSelf());
  EXPECT_EQ(activator->Controller(), second);
}

// One panel is pointed at a character with a buff, at one without, and at the first again, which
// is then destroyed. The list must follow each change, and the card count shows what a player
// would see.
TEST_F(HudRootTest, ACharacterPanelsBuffListFollowsItsCharacterOnEachRedraw) {
  auto haste = Named<Skill>("Haste");
  haste->skillBuffType = Skill::SkillBuffType::BuffToUser;
  haste->buff.duration.baseAmount = 60;
  Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{haste.get()});

  Engine::GameObject* card = Engine::GameObject::Create(world, "BuffCard");
  // The card is only a template for the list's rows, so it stays inactive; the plate is off just
  // until its children and components are complete.
  card->SetActive(false);
  card->AddComponent<Varkendel::UICharacterBuff>();
  Engine::GameObject* plate = Engine::GameObject::Create(world, "Plate");
  plate->SetActive(false);
  Engine::GameObject* buffsObject = Child(*plate, "Buffs");
  Engine::GameObject* container = Child(*buffsObject, "Container");
  auto* buffs = buffsObject->AddComponent<Varkendel::UICharacterBuffs>();
  buffs->uiCharacterBuffPrefab = card->GetComponent<Varkendel::UICharacterBuff>();
  auto* panel = plate->AddComponent<Varkendel::UICharacterEntity>();
  // Takes selection and distance out of the test, so the panel redraws whichever character it is
  // given.
  panel->visibility = Varkendel::UIEntityVisibility::AlwaysVisible;
  plate->SetActive(true);
  EXPECT_EQ(panel->uiCharacterBuffs.Get(), buffs);  // from the child "Buffs"

  auto* other = Entity<Varkendel::PlayerCharacterEntity>("Other", {2, 0, 0});
  CharacterBuffPtr buff = CharacterBuff::Create(BuffType::SkillBuff, haste->DataId(), 1);
  buff->buffRemainsDuration = 30;
  other->Buffs().Add(buff);
  panel->SetEntity(other);
  // Counts only rows that are switched on, each adding 1, so a row that is kept but hidden does
  // not count as a shown buff.
  auto shownCards = [&] {
    size_t shown = 0;
    for (Engine::Transform* row : container->GetTransform().Children()) shown += row->GetGameObject().ActiveSelf();
    return shown;
  };
  // Forty frames of 1/64 s are 0.625 s.
  for (int i = 0; i < 40; ++i) world.Step(kFrame);  // past a redraw
  EXPECT_EQ(buffs->Character(), other);
  EXPECT_EQ(shownCards(), 1u);

  // The panel and its container are the same as before, so the card already shown has to be taken
  // away.
  panel->SetEntity(player);  // a character without buffs
  for (int i = 0; i < 40; ++i) world.Step(kFrame);
  EXPECT_EQ(shownCards(), 0u);

  // The shown character goes: the list lets go of it at once.
  panel->SetEntity(other);
  for (int i = 0; i < 40; ++i) world.Step(kFrame);
  ASSERT_EQ(buffs->Character(), other);
  // The pointer other dangles after this. One frame is enough here, unlike the forty above:
  // letting go of a destroyed character does not wait for the next redraw.
  Engine::DestroyImmediate(&other->GetGameObject());
  world.Step(kFrame);
  EXPECT_EQ(buffs->Character(), nullptr);
  EXPECT_EQ(shownCards(), 0u);
}

}  // namespace
}  // namespace HudTesting
