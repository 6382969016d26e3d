/*
 * Exercises building pieces from their save text and shipped content up to live copies on a host
 * and a client. The entity tests go through the shared fixture: settings such as drops, lifetime
 * and conversions are assigned first, Start follows, and pieces are then built from templates
 * under string ids. Changes to a piece run inside OnHost, time moves by stepping the shared clock,
 * and results are read from the host's world or from the client's copy found by object id.
 * Campfire tests add a storage to this, filled and counted directly in the fake network's lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "entities/BuildingTestKit.h"
#include "entities/building/BuildingMaterial.h"
#include "entities/building/CampFireSaveText.h"
#include "entities/drops/ItemDropEntity.h"
#include "support/GameInstanceBuilder.h"

namespace {

using BuildingTest::BuildingWorlds;
using Varkendel::BasePlayerCharacterEntity;
using Varkendel::CampFireEntity;
using Varkendel::CampFireSaveText;
using Varkendel::GameBuildingEntity;

// ---- the campfire's save text -----------------------------------------------------------------

TEST(CampFireSaveTextTest, TheTextReadsBackWhatWasWrittenAndMalformedPartsLeaveTheirValue) {
  EXPECT_EQ(CampFireSaveText::Write(true, 12.5f), "255:12.5");
  EXPECT_EQ(CampFireSaveText::Write(false, 0), "0:0");
  // Text that does not split into exactly two parts changes nothing, as "255" and "255:1:2" show.
  // With two parts each is read on its own: "255:x" lights the fire but keeps the 3 s, while
  // "ab:4.5" takes the time and leaves the fire off. A number must be valid to its end, so
  // "255:12,5" keeps 3 and does not become 12.
  struct Case {
    std::string text;
    bool on;
    float elapsed;
  };
  // From a fire that is off with 3 s burnt.
  const std::vector<Case> cases = {
      {"255:12.5", true, 12.5f}, {"1:0", true, 0},      {"0:7", false, 7},       {"", false, 3},
      {"255", false, 3},         {"255:1:2", false, 3}, {"ab:4.5", false, 4.5f}, {"255:x", true, 3},
      {"256:1", false, 1},       {":2", false, 2},      {"255:", true, 3},       {"255:12,5", true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The starting 3 makes a refused time visible, since no row writes a 3. The flag starts off,
    // so a row expecting off cannot tell a refused flag from one read as off.
    bool on = false;
    float elapsed = 3;
    CampFireSaveText::Read(c.text, on, elapsed);
    EXPECT_EQ(on, c.on);
    EXPECT_FLOAT_EQ(elapsed, c.elapsed);
  }
}

// A locale that writes and reads decimal commas, as many players' machines do.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(CampFireSaveTextTest, TheDecimalPointIsAPointWhateverTheLocale) {
  // The locale owns the facet made with new and deletes it. A locale combined this way has no
  // name, so installing it is not a dependable way to change the C library's locale, which is why
  // that one is set separately below.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  // A null name only queries the setting. The answer is copied into a string because a later
  // setlocale call may overwrite the buffer it points to.
  const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
  // Null means this machine does not have the German locale. The test then still runs with the C++
  // locale's comma and only leaves that fact out of its failure message.
  const bool germanC = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  const std::string written = CampFireSaveText::Write(true, 12.5f);
  bool on = false;
  float elapsed = 0;
  CampFireSaveText::Read("255:12.5", on, elapsed);
  // Both settings hold for the whole process, so they are put back before anything is checked and
  // later tests do not run with decimal commas.
  std::setlocale(LC_NUMERIC, previousC.c_str());
  std::locale::global(previous);
  EXPECT_EQ(written, "255:12.5") << (germanC ? "with a decimal-comma C locale too" : "");
  EXPECT_TRUE(on);
  EXPECT_FLOAT_EQ(elapsed, 12.5f);
}

// ---- the shipped pieces ----------------------------------------------------------------------

TEST(BuildingContentTest, TheShippedContentLoadsCleanAndEveryBuildingItemNamesAPiece) {
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::LogCapture log;
  const Engine::ContentReport report =
      GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
  EXPECT_TRUE(report.Clean()) << report.ToString();
  const std::vector<BuildingItem*> items = Engine::Resources::LoadAll<BuildingItem>(world);
  // The lower bound also keeps the loop below from passing on an empty list.
  EXPECT_GE(items.size(), 6u);
  for (BuildingItem* item : items) {
    // The cast gives null both for an item that names no entity and for one whose entity is not a
    // building piece; the assertion stops the test before the pointer is used.
    auto* piece = dynamic_cast<GameBuildingEntity*>(item->buildingEntity);
    ASSERT_NE(piece, nullptr) << item->Id();
    EXPECT_GT(piece->maxHp, 0) << item->Id();
  }
}

// ---- the preview's tint -----------------------------------------------------------------------

TEST(BuildingMaterialTest, EachStateGivesTheMeshItsMaterialsAndTheSpriteItsColourAndUnknowChangesNothing) {
  Engine::World world;
  Engine::World::Scope scope(world);
  TestSupport::GameInstanceBuilder{}.Build(world);
  Engine::GameObject* piece = Engine::GameObject::Create(world, "Wall");
  // The piece stays inactive while its parts are put together, so the renderer link and the
  // material lists are already filled in when it is activated.
  piece->SetActive(false);
  piece->AddComponent<GameBuildingEntity>();
  Engine::GameObject* part = Engine::GameObject::Create(world, "Visible");
  part->GetTransform().SetParent(&piece->GetTransform());
  // The mesh renderer sits on an object of its own, while the sprite renderer shares the tinting
  // component's object. That lets the later check tell which of the two was picked as the sprite.
  auto* mesh = Engine::GameObject::Create(world, "Mesh")->AddComponent<Engine::Renderer>();
  mesh->materials = {Engine::Material("Stone")};
  auto* sprite = part->AddComponent<Engine::Renderer>();
  sprite->color = {0.5f, 0.5f, 0.5f, 1};
  auto* material = part->AddComponent<Varkendel::BuildingMaterial>();
  material->meshRenderer = mesh;
  material->defaultMaterials = {Engine::Material("Stone")};
  material->canBuildMaterials = {Engine::Material("Green")};
  material->cannotBuildMaterials = {Engine::Material("Red")};
  piece->SetActive(true);
  world.Step(0.02f);
  ASSERT_EQ(material->SpriteRenderer(), sprite) << "the other renderer of its object, not the mesh";
  using State = Varkendel::BuildingMaterial::State;
  struct Row {
    State state;
    const char* material;
    Engine::Color color;
  };
  // The order of the rows matters because the state carries over. Unknow follows CanBuild and so
  // must leave green in place, and Default comes last to show that both the stone material and the
  // sprite's original grey return after red.
  const std::vector<Row> rows = {
      {State::CanBuild, "Green", {0, 1, 0, 1}},
      {State::Unknow, "Green", {0, 1, 0, 1}},
      {State::CannotBuild, "Red", {1, 0, 0, 1}},
      {State::Default, "Stone", {0.5f, 0.5f, 0.5f, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.material);
    material->SetCurrentState(row.state);
    ASSERT_EQ(mesh->materials.size(), 1u);
    EXPECT_EQ(mesh->materials[0].name, row.material);
    EXPECT_EQ(sprite->color, row.color);
  }
}

// ---- pieces on a host and a client ------------------------------------------------------------

class BuildingEntityTest : public ::testing::Test {
 protected:
  BuildingWorlds w;

  // Looks in the host's world only; a drop's copy on the client is not counted.
  size_t Drops() const { return w.worlds.host.world.FindObjectsOfType<Varkendel::ItemDropEntity>().size(); }
};

TEST_F(BuildingEntityTest, APieceHitByOneElementLosesTheDrawnAmountWhateverTheAttackerAndNothingWithoutElements) {
  ASSERT_TRUE(w.Start());
  GameBuildingEntity* wall = w.Build(w.wallTemplate, {0, 0.5f, 0}, "wall1");
  ASSERT_TRUE(wall);
  std::vector<Varkendel::CombatAmountType> results;
  // Records one entry per damage report, so the list's length at the end also counts the reports.
  wall->onReceivedDamage += [&](const Engine::Vector3&, Varkendel::IGameEntity*, Varkendel::CombatAmountType type,
                                int32_t, const CharacterItem*, const BaseSkill*, int16_t) { results.push_back(type); };
  // The amount is drawn anew for each hit, so it is checked as a range. Four hits take at most 80
  // in all, and the wall needs at least that many hit points for the last one to lose its full
  // draw.
  for (int i = 0; i < 4; ++i) {
    const int32_t before = wall->CurrentHp();
    w.OnHost([&] {
      Varkendel::DamageAmounts amounts;
      // A null element is still an entry in the map and deals damage, unlike the empty map passed
      // after the loop.
      amounts[nullptr] = MinMaxFloat{10, 20};
      wall->ApplyDamage(wall->Position(), nullptr, amounts, nullptr, nullptr, 0);
    });
    const int32_t lost = before - wall->CurrentHp();
    EXPECT_GE(lost, 10);
    EXPECT_LE(lost, 20);
  }
  const int32_t before = wall->CurrentHp();
  w.OnHost([&] { wall->ApplyDamage(wall->Position(), nullptr, {}, nullptr, nullptr, 0); });
  EXPECT_EQ(wall->CurrentHp(), before);
  // Five reports are the four hits plus the one without amounts: that one costs no hit points but
  // is still announced as normal damage.
  EXPECT_EQ(results, std::vector<Varkendel::CombatAmountType>(5, Varkendel::CombatAmountType::NormalDamage));
}

TEST_F(BuildingEntityTest, APieceAtZeroHpIsDestroyedOnceAndDropsItsItemsOnce) {
  // Each of the last two entries fails for one reason, a zero amount or a missing item, so only
  // the two wood can drop, as a single object.
  w.wallDrops = {ItemAmount{w.wood.get(), 2}, ItemAmount{w.charcoal.get(), 0}, ItemAmount{nullptr, 1}};
  ASSERT_TRUE(w.Start());
  GameBuildingEntity* wall = w.Build(w.wallTemplate, {0, 0.5f, 0}, "wall1");
  ASSERT_TRUE(wall);
  // Kept because the entity is gone by the end of the test, when both worlds are searched by id
  // and the old pointer may no longer be used.
  const uint32_t id = wall->ObjectId();
  int destroyEvents = 0;
  // Listening on the client's copy shows that the destruction reaches the other side, and reaches
  // it once.
  w.worlds.client.Find<GameBuildingEntity>(id)->onBuildingDestroy += [&] { ++destroyEvents; };
  w.OnHost([&] {
    Varkendel::DamageAmounts amounts;
    // Equal ends of the range fix the damage at 150, enough to bring the wall to zero whatever is
    // drawn.
    amounts[nullptr] = MinMaxFloat{150, 150};
    wall->ApplyDamage(wall->Position(), nullptr, amounts, nullptr, nullptr, 0);
    // The hit has already destroyed the piece, so this second request in the same host call must
    // add neither a drop nor an event.
    wall->Destroy(false);
  });
  EXPECT_EQ(Drops(), 1u) << "only the entry with an item and an amount drops, and only once";
  EXPECT_EQ(destroyEvents, 1);
  EXPECT_EQ(wall->CurrentHp(), 0);
  w.worlds.clock.StepSeconds(2.5f);
  EXPECT_EQ(w.worlds.host.Find<GameBuildingEntity>(id), nullptr) << "removed after the destroy delay";
  EXPECT_EQ(w.worlds.client.Find<GameBuildingEntity>(id), nullptr);
}

TEST_F(BuildingEntityTest, ALifetimeCountsDownInGameTimeOnlyForPiecesThatHaveOneLeft) {
  w.wallLifeTime = 1;
  ASSERT_TRUE(w.Start());
  struct Case {
    const char* name;
    float lifeTime, remains;
    bool expires;
  };
  const std::vector<Case> cases = {
      {"a lifetime runs out", 1, 1, true},
      {"no lifetime never expires", 0, 1, false},
      {"none left from a save does not count down", 1, 0, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameBuildingEntity* wall =
        w.Build(w.wallTemplate, {4.0f * static_cast<float>(n), 0.5f, 8}, "life" + std::to_string(n));
    ++n;
    ASSERT_TRUE(wall);
    const uint32_t id = wall->ObjectId();
    // Both values are replaced before the clock moves, so each row starts from its own pair and
    // not from the template's one second.
    w.OnHost([&] {
      wall->lifeTime = c.lifeTime;
      wall->SetRemainsLifeTime(c.remains);
    });
    // Four seconds cover the one-second lifetime and the destroy delay after it, which the test
    // above sees finished within 2.5 s.
    w.worlds.clock.StepSeconds(4);
    EXPECT_EQ(w.worlds.host.Find<GameBuildingEntity>(id) == nullptr, c.expires);
  }
}

TEST_F(BuildingEntityTest, DestroyingAParentTakesOnlyTheDependentChildren) {
  ASSERT_TRUE(w.Start());
  GameBuildingEntity* floor = w.Build(w.wallTemplate, {0, 0.5f, 0}, "floor");
  // The last argument is the parent's id. Both children name the floor, and only the flag set
  // below makes them differ.
  GameBuildingEntity* dependent = w.Build(w.wallTemplate, {0, 1.5f, 0}, "dependent", "builder", "floor");
  GameBuildingEntity* independent = w.Build(w.wallTemplate, {0, 2.5f, 0}, "independent", "builder", "floor");
  GameBuildingEntity* orphan = w.Build(w.wallTemplate, {3, 0.5f, 0}, "orphan", "builder", "nobody");
  ASSERT_TRUE(floor && dependent && independent && orphan);
  w.OnHost([&] { dependent->destroyWhenParentDestroyed = true; });
  const std::vector<GameBuildingEntity*> children = floor->Children();
  EXPECT_EQ(children.size(), 2u);
  EXPECT_EQ(std::count(children.begin(), children.end(), dependent), 1);
  EXPECT_EQ(std::count(children.begin(), children.end(), independent), 1);
  EXPECT_TRUE(dependent->IsParentFound());
  EXPECT_FALSE(orphan->IsParentFound()) << "a parent nobody carries is looked for every frame";

  const uint32_t dependentId = dependent->ObjectId();
  const uint32_t independentId = independent->ObjectId();
  w.OnHost([&] { w.network->DestroyBuildingEntity("floor"); });
  w.worlds.clock.StepSeconds(5);
  EXPECT_EQ(w.worlds.host.Find<GameBuildingEntity>(dependentId), nullptr);
  EXPECT_NE(w.worlds.host.Find<GameBuildingEntity>(independentId), nullptr);
  EXPECT_NE(w.worlds.client.Find<GameBuildingEntity>(independentId), nullptr);
}

TEST_F(BuildingEntityTest, APieceTakesItsOwnKindAndTheListedKindsOfSurface) {
  ASSERT_TRUE(w.Start());
  struct Case {
    std::string own;
    std::vector<std::string> listed;
    std::vector<std::pair<std::string, bool>> takes;
  };
  const std::vector<Case> cases = {
      {"", {"wall"}, {{"wall", true}, {"", false}, {"floor", false}}},
      {"floor", {"wall"}, {{"wall", true}, {"floor", true}, {"roof", false}}},
      {"floor", {"floor"}, {{"floor", true}}},
  };
  for (const Case& c : cases) {
    Engine::World::Scope scope(w.worlds.host.world);
    Engine::GameObject* go = Engine::GameObject::Create(w.worlds.host.world, "Piece");
    go->SetActive(false);
    auto* piece = go->AddComponent<GameBuildingEntity>();
    piece->buildingType = c.own;
    piece->buildingTypes = c.listed;
    go->SetActive(true);
    for (const auto& [type, taken] : c.takes)
      EXPECT_EQ(piece->AcceptsBuildingType(type), taken) << c.own << " " << type;
    // The piece's own kind ends up in the list itself. It is added when missing, as in the second
    // row, not repeated when already listed, as in the third, and an empty own kind adds nothing,
    // so the first row still refuses "".
    EXPECT_EQ(std::count(piece->buildingTypes.begin(), piece->buildingTypes.end(), "floor"), c.own == "floor" ? 1 : 0);
  }
}

// ---- campfires --------------------------------------------------------------------------------

class CampFireTest : public BuildingEntityTest {
 protected:
  CampFireEntity* fire = nullptr;
  // Derived from the id "fire1" in StartWith, so Put and Amount may only be used after it.
  Varkendel::StorageId storage;

  // Wood is fuel (2 per burn, every 1 s, into 1 charcoal); ore, when listed, converts without
  // being fuel.
  void StartWith(std::vector<Varkendel::ConvertItem> entries) {
    w.convertItems = std::move(entries);
    ASSERT_TRUE(w.Start());
    fire = w.Build<CampFireEntity>(w.campFireTemplate, {0, 0.5f, 0}, "fire1");
    ASSERT_TRUE(fire);
    storage = TestSupport::FakeBuildingNetwork::BuildingStorage("fire1");
  }
  Varkendel::ConvertItem WoodToCharcoal() const {
    // The values are, in order, what is consumed, whether it is fuel, the interval in seconds and
    // what is produced.
    return Varkendel::ConvertItem{ItemAmount{w.wood.get(), 2}, true, 1, ItemAmount{w.charcoal.get(), 1}};
  }
  void Put(const BaseItem& item, int16_t amount) {
    // Appends a new stack straight to the storage's list; nothing here merges it with an equal
    // stack or checks for a free slot.
    w.network->storages[storage.GetId()].push_back(CharacterItem::Create(item, 1, amount));
  }
  int Amount(const BaseItem& item) {
    int total = 0;
    // Empty entries in the list are skipped, and an item split over several stacks is added up.
    for (const CharacterItemPtr& stack : w.network->storages[storage.GetId()])
      if (stack && stack->dataId == item.DataId()) total += stack->amount;
    return total;
  }
};

TEST_F(CampFireTest, AFilledFireBurnsConvertsOnItsIntervalAndGoesOutWhenTheFuelIsGone) {
  StartWith({WoodToCharcoal()});
  Put(*w.wood, 4);
  const uint32_t id = fire->ObjectId();
  auto* onClient = w.worlds.client.Find<CampFireEntity>(id);
  int turnedOn = 0, turnedOff = 0;
  onClient->onTurnOn += [&] { ++turnedOn; };
  onClient->onTurnOff += [&] { ++turnedOff; };
  w.OnHost([&] { fire->TurnOn(); });
  EXPECT_TRUE(onClient->IsTurnOn());
  // Slightly more than one interval, so the conversion has happened even if the frames do not add
  // up to exactly one second. Wood goes from 4 to 2 here and to 0 after the next wait, with one
  // charcoal made each time.
  w.worlds.clock.StepSeconds(1.05f);
  EXPECT_EQ(Amount(*w.wood), 2);
  EXPECT_EQ(Amount(*w.charcoal), 1);
  EXPECT_GT(fire->TurnOnElapsed(), 1.0f);
  w.worlds.clock.StepSeconds(1.05f);
  EXPECT_EQ(Amount(*w.wood), 0);
  EXPECT_EQ(Amount(*w.charcoal), 2);
  // The last conversion empties the storage; a few more frames let the fire notice it, go out and
  // reset its elapsed time.
  w.worlds.clock.StepFrames(3);
  EXPECT_FALSE(fire->IsTurnOn()) << "no fuel left";
  EXPECT_EQ(fire->TurnOnElapsed(), 0);
  EXPECT_EQ(turnedOn, 1);
  EXPECT_EQ(turnedOff, 1);
}

TEST_F(CampFireTest, FuelBelowTheEntrysAmountNeitherLightsNorKeepsTheFire) {
  StartWith({WoodToCharcoal()});
  Put(*w.wood, 1);
  w.OnHost([&] { fire->TurnOn(); });
  EXPECT_FALSE(fire->IsTurnOn());
  w.OnHost([&] {
    fire->SetIsTurnOn(true);  // as a saved burning fire comes back
  });
  EXPECT_FALSE(fire->IsTurnOn()) << "it stops in its first update";
}

TEST_F(CampFireTest, AFireWithoutFuelEntriesBurnsOnAndAConversionThatDoesNotFitIsDroppedBesideIt) {
  // The false marks the plank as no fuel. With no fuel entry in the list there is nothing to run
  // out of, so the fire still burns after 30 s, when the planks are long used up.
  StartWith({Varkendel::ConvertItem{ItemAmount{w.plank.get(), 1}, false, 0.5f, ItemAmount{w.charcoal.get(), 1}}});
  Put(*w.plank, 2);
  Put(*w.wood, 5);  // the storage's two slots stay full after one plank burns
  w.OnHost([&] { fire->TurnOn(); });
  // Long enough for one conversion at 0.5 s but not for the second at 1 s, so one plank still
  // holds its slot and the charcoal finds none free.
  w.worlds.clock.StepSeconds(0.6f);
  EXPECT_EQ(Amount(*w.plank), 1);
  EXPECT_EQ(Amount(*w.charcoal), 0) << "no room: not in the storage";
  EXPECT_EQ(Drops(), 1u) << "but on the ground beside the fire";
  w.worlds.clock.StepSeconds(30);
  EXPECT_TRUE(fire->IsTurnOn());
}

TEST_F(CampFireTest, TheSaveTextCarriesTheBurningStateIntoARestoredFire) {
  // Without conversion entries the fire needs no fuel, so it can be lit with an empty storage.
  StartWith({});
  std::string text;
  w.OnHost([&] {
    fire->TurnOn();
    fire->SetTurnOnElapsed(12.5f);
    // Read in the same host call that sets the time, before a clock step can add to the 12.5.
    text = fire->ExtraData();
  });
  EXPECT_EQ(text, "255:12.5");
  Varkendel::BuildingSaveData record;
  record.id = "fire2";
  // The record names its template by the hash of the entity's name.
  record.entityId = Engine::TextHash32("CampFire");
  record.currentHp = 100;
  record.extraData = text;
  Varkendel::IBuildingEntity* restored = nullptr;
  w.OnHost([&] { restored = w.network->CreateBuildingEntity(record); });
  auto* second = dynamic_cast<CampFireEntity*>(restored);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->IsTurnOn());
  // At least, not exactly, because the restored fire is already burning and may have counted
  // further.
  EXPECT_GE(second->TurnOnElapsed(), 12.5f);
}

// ---- workbenches ------------------------------------------------------------------------------

TEST_F(BuildingEntityTest, AWorkbenchCraftsItsListedItemsAndIgnoresOthers) {
  ASSERT_TRUE(w.Start());
  auto* bench = w.Build<Varkendel::WorkbenchEntity>(w.workbenchTemplate, {1, 0.5f, 0}, "bench");
  BasePlayerCharacterEntity* player = w.SpawnPlayer({0, 0, 0}, "builder");
  ASSERT_TRUE(bench && player);
  w.OnHost([&] { PlayerTest::Fill(*player, {w.wood.get()}, 1); });
  w.OnHost([&] { bench->CraftItem(*player, w.wood->DataId()); });
  EXPECT_EQ(PlayerTest::CarriedIds(*player), std::vector<int32_t>{w.wood->DataId()}) << "not listed: nothing";
  EXPECT_TRUE(w.Codes().empty());
  w.OnHost([&] { bench->CraftItem(*player, w.plank->DataId()); });
  // The player's single wood was used up by the recipe, so only the plank is carried and the next
  // attempt has nothing to pay with.
  EXPECT_EQ(PlayerTest::CarriedIds(*player), std::vector<int32_t>{w.plank->DataId()});
  w.OnHost([&] { bench->CraftItem(*player, w.plank->DataId()); });
  EXPECT_EQ(w.Codes().size(), 1u) << "no wood left: the recipe's refusal";
}

}  // namespace
