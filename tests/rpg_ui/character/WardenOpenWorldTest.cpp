// The warden in the running game: the game started as the headless client starts it, on the shipped
// content, plays into the open world; its single-player host has spawned the warden where the map's
// NPC list places it, and talking to it opens the shipped greeting in the gameplay UI's NPC dialog;
// the headless road walks up to it from where the character spawns, talks and chooses its shop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessTalk.h"
#include "definitions/world/BaseNpcDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiDriver.h"
#include "entities/npc/GameNpcEntity.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "net/lan/NetworkManager.h"
#include "screens/hud/GamePlayUi.h"
#include "support/HeadlessGameWorld.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::NetworkManager;
using TestSupport::HeadlessGameWorld;

const std::string kWardenDialog = "GamePlayUi/NpcDialog";

TEST(WardenOpenWorld, TheHostSpawnsTheWardenWhereTheMapPlacesItAndTalkingToItOpensItsGreeting) {
  HeadlessGameWorld g;
  std::vector<Varkendel::GameNpcEntity*> npcs;
  Engine::Vector3 at, ownAt;
  std::string title, startDialog, shownTitle, shownDescription, currentOnHost;
  bool dialogShown = false, askedToTalk = false;
  ASSERT_TRUE(g.Play([&] {
    npcs = g.world.FindObjectsOfType<Varkendel::GameNpcEntity>();
    if (npcs.size() != 1) return false;
    Varkendel::GameNpcEntity& warden = *npcs.front();
    at = warden.GetTransform().Position();
    title = warden.Title();
    startDialog = warden.StartDialog() ? warden.StartDialog()->Id() : std::string();
    auto* manager = dynamic_cast<NetworkManager*>(Varkendel::BaseGameNetworkManager::Instance());
    auto* own = manager ? dynamic_cast<Varkendel::BasePlayerCharacterEntity*>(manager->HostCharacter()) : nullptr;
    if (!own) return false;
    // From the start position the player steps up to the warden, within the game's reach for
    // talking (a metre), and talks to it as the player's controls do: a request to the host,
    // answered to the owner.
    own->Teleport(at + Engine::Vector3(0, 0, -0.8f));
    g.world.Step(1.0f / 60);
    ownAt = own->GetTransform().Position();
    askedToTalk = own->CallServerNpcActivate(warden.ObjectId());
    Engine::UiDriver ui(g.world);
    for (int frame = 0; frame < 120 && !dialogShown; ++frame) {
      g.world.Step(1.0f / 60);
      dialogShown = g.world.Single<GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi>() != nullptr &&
                    ui.IsActive(kWardenDialog);
    }
    if (dialogShown) {
      shownTitle = ui.ReadText(kWardenDialog + "/Title");
      shownDescription = ui.ReadText(kWardenDialog + "/Description");
    }
    if (const BaseNpcDialog* current = own->CurrentNpcDialog()) currentOnHost = current->Id();
    return true;
  })) << g.Printed();
  ASSERT_EQ(npcs.size(), 1u) << g.Printed();
  EXPECT_FLOAT_EQ(at.x, 6);
  EXPECT_FLOAT_EQ(at.y, 1);
  EXPECT_FLOAT_EQ(at.z, 6);
  EXPECT_EQ(title, "Warden");
  EXPECT_EQ(startDialog, "WardenGreeting");
  EXPECT_TRUE(askedToTalk);
  EXPECT_LE(Engine::Vector3::Distance(ownAt, at), 1.0f);
  EXPECT_EQ(currentOnHost, "WardenGreeting");
  ASSERT_TRUE(dialogShown) << g.Printed();
  EXPECT_EQ(shownTitle, "Warden");
  EXPECT_EQ(shownDescription, "The village is yours to rest in. Ask, and I'll see what I can do.");
}

// The headless road's talk: from the spawn point the character walks up to the warden, the
// dialog shows the greeting with its eleven entries, the shop entry chosen through the menu shows
// the warden's goods with their item cards and prices, and the dialog closes again.
TEST(WardenOpenWorld, TheHeadlessRoadWalksUpToTheWardenTalksAndReadsItsShop) {
  HeadlessGameWorld g;
  GameAssets::Scripts::Data::HeadlessTalk::Result result;
  bool closed = false;
  ASSERT_TRUE(g.Play([&] {
    result = GameAssets::Scripts::Data::HeadlessTalk::RunFromOpenWorld(g.world);
    closed = !Engine::UiDriver(g.world).IsActive(kWardenDialog);
    return true;
  })) << g.Printed();
  std::string steps;
  for (const std::string& step : result.steps) steps += step + "\n";
  ASSERT_TRUE(result.error.empty()) << steps;
  EXPECT_EQ(result.npc, "Warden");
  EXPECT_EQ(result.description, "The village is yours to rest in. Ask, and I'll see what I can do.");
  ASSERT_EQ(result.menus.size(), 11u) << steps;
  EXPECT_EQ(result.menus.front(), "Any work for me?");
  EXPECT_EQ(result.menus.back(), "Farewell");
  EXPECT_EQ(result.goods, (std::vector<std::string>{"Health potion (Price: 40)", "Wooden arrows (Price: 2)",
                                                    "Wooden shield (Price: 150)"}))
      << steps;
  EXPECT_TRUE(closed);
}

}  // namespace
