// The gameplay HUD as a client's player meets it in a LAN session, read through the UI driver:
// the game's controller sets the character up and makes the root from its template with the
// dashboard bound; the dashboard follows the driven car; the character state swaps the controls; hits show their texts
// a tenth of a second apart; a refusal shows its code's name; the dead state's button asks the server to respawn; a
// scene change makes a new root and the old one's handlers are gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/records/GameMessage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "screens/hud/GamePlayUi.h"
#include "support/FakeDashboardSources.h"
#include "support/FakeHudSources.h"
#include "support/HudSessionWorlds.h"

namespace HudTesting {
namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;
using TestSupport::HudSessionWorlds;

const std::string kDashboard = "GamePlayUi/Hud/VehicleControls/Dashboard";

class HudScenarioTest : public ::testing::Test {
 protected:
  HudSessionWorlds worlds;
  HudSessionWorlds::Client* ann = nullptr;
  Varkendel::PlayerCharacterEntity* annOnHost = nullptr;

  void SetUp() override {
    worlds.StartHost(GameStartType::Host, worlds.host.Record("hero-1", "Hero"));
    ann = &worlds.JoinWithHud(worlds.host.Record("ann-1", "Ann"));
    ASSERT_TRUE(ann->report.Clean()) << ann->report.ToString();
    ann->sources->car = Varkendel::IGameplayHudSources::CarReadings{1, 42.0f, 80};
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return Root() != nullptr; }));
    annOnHost = worlds.OnHost("ann-1");
    ASSERT_NE(annOnHost, nullptr);
    worlds.clock.StepFrames(2);
  }

  GamePlayUi* Root() const { return ann->World().Single<GamePlayUi>(); }
  Varkendel::BasePlayerCharacterEntity* Owning() const { return HudSessionWorlds::Owning(*ann->peer); }
  bool Shown(const std::string& path) const {
    Engine::World::Scope scope(ann->World());
    return ann->ui->IsActive("GamePlayUi/" + path);
  }
  std::vector<std::string> CombatTexts() const {
    std::vector<std::string> texts;
    Engine::World::Scope scope(ann->World());
    // Every text is a copy of the same template under the same name: read each one itself.
    for (Engine::Transform* text : ann->ui->Find("GamePlayUi/CombatTexts").GetTransform().Children())
      if (auto* shown = text->GetGameObject().GetComponentInChildren<Engine::Text>(true))
        texts.push_back(shown->PlainText());
    return texts;
  }
  template <class F>
  void OnHost(F&& f) {
    Engine::World::Scope scope(worlds.host.world);
    f();
  }
};

TEST_F(HudScenarioTest, TheControllersSetupMakesTheRootFromItsTemplateAndBindsTheDashboard) {
  GamePlayUi* root = Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetGameObject().Name(), "GamePlayUi");
  EXPECT_TRUE(root->HasControllerHandlers());
  ASSERT_NE(Owning(), nullptr);
  EXPECT_EQ(Owning()->CurrentHp(), annOnHost->CurrentHp());
  // The car is electric with 42 kWh of a 60 kWh pack and 80 % condition.
  ASSERT_NE(root->VehicleDashboard(), nullptr);
  Engine::World::Scope scope(ann->World());
  EXPECT_EQ(ann->ui->ReadText(kDashboard + "/Fuel/Label"), "42.0 kWh");
  EXPECT_FLOAT_EQ(ann->ui->Fill(kDashboard + "/Fuel/Fill"), 0.7f);
  EXPECT_EQ(ann->ui->Find(kDashboard + "/Fuel/Icon").GetComponent<Engine::Image>()->sprite, "fuel-icon-1");
  EXPECT_EQ(ann->ui->ReadText(kDashboard + "/Damage/Label"), "80.0%");
  EXPECT_FLOAT_EQ(ann->ui->Fill(kDashboard + "/Damage/Fill"), 0.8f);
}

// The dashboard rides with the car controls: it follows the car while the character drives and is
// hidden in every other state.
TEST_F(HudScenarioTest, TheDashboardShowsTheDrivenCarWhileDriving) {
  auto car = TestSupport::FakeDashboardSources::Drivable();
  car.engineRPM = 3120;
  car.speed = 88.4f;
  car.currentGear = 2;
  car.ABSAct = true;
  ann->dashboard->car = car;
  ann->sources->characterState = 2;  // Driving
  // The car controls show in one frame; the dashboard among them reads the car from the next.
  worlds.clock.StepFrames(2);
  {
    Engine::World::Scope scope(ann->World());
    EXPECT_TRUE(ann->ui->IsActive(kDashboard + "/Gauges"));
    EXPECT_EQ(ann->ui->ReadText(kDashboard + "/Gauges/KMHLabel"), "88");
    EXPECT_EQ(ann->ui->ReadText(kDashboard + "/Gauges/SpeedMeasurementLabel"), "KMH");
    EXPECT_EQ(ann->ui->ReadText(kDashboard + "/Gauges/RPMLabel"), "3120");
    EXPECT_EQ(ann->ui->ReadText(kDashboard + "/Gauges/GearLabel"), "3");
    EXPECT_EQ(ann->ui->ColorOf(kDashboard + "/Gauges/Lamps/ABS"), Engine::Color(1, 235.0f / 255, 4.0f / 255, 1));
  }

  car.speed = 120;
  car.direction = -1;
  ann->dashboard->car = car;
  worlds.clock.StepFrames(1);
  {
    Engine::World::Scope scope(ann->World());
    EXPECT_EQ(ann->ui->ReadText(kDashboard + "/Gauges/KMHLabel"), "120");
    EXPECT_EQ(ann->ui->ReadText(kDashboard + "/Gauges/GearLabel"), "R");
  }

  ann->sources->characterState = 3;  // Outdoor
  worlds.clock.StepFrames(1);
  EXPECT_FALSE(Shown("Hud/VehicleControls/Dashboard"));
}

TEST_F(HudScenarioTest, CharacterStatesSwapTheControls) {
  struct Row {
    int32_t state;
    bool avatar, car;
  };
  for (const Row& row : {Row{3, true, false}, Row{2, false, true}, Row{5, true, false}, Row{3, true, false}}) {
    SCOPED_TRACE(row.state);
    ann->sources->characterState = row.state;
    worlds.clock.StepFrames(1);
    EXPECT_EQ(Shown("Hud/AvatarControls"), row.avatar);
    EXPECT_EQ(Shown("Hud/VehicleControls"), row.car);
    EXPECT_TRUE(Shown("Hud"));
  }
}

TEST_F(HudScenarioTest, TwoHitsShowTheirTextsATenthOfASecondApart) {
  OnHost([&] {
    annOnHost->CallAllAppendCombatAmount(Varkendel::CombatAmountType::NormalDamage, 1200);
    annOnHost->CallAllAppendCombatAmount(Varkendel::CombatAmountType::NormalDamage, 34);
  });
  std::vector<double> shownAt;
  for (int frame = 0; frame < 120 && shownAt.size() < 2; ++frame) {
    worlds.clock.StepFrames(1);
    if (CombatTexts().size() > shownAt.size()) shownAt.push_back(ann->World().GetTime().unscaledTime);
  }
  ASSERT_EQ(shownAt.size(), 2u);
  EXPECT_EQ(CombatTexts(), (std::vector<std::string>{"1 200", "34"}));
  EXPECT_GE(shownAt[1] - shownAt[0], 0.1 - 1e-6);
  EXPECT_LT(shownAt[1] - shownAt[0], 0.1 + 1.0 / 30);
}

TEST_F(HudScenarioTest, ARefusalShowsItsCodesName) {
  OnHost([&] { annOnHost->SendServerGameMessage(static_cast<GameMessage::Type>(24)); });
  worlds.clock.StepFrames(4);
  Engine::World::Scope scope(ann->World());
  EXPECT_EQ(ann->ui->ReadText("GamePlayUi/Notices/GameMessages/Messages"), "CharacterIsTooFar");
}

TEST_F(HudScenarioTest, TheDeadStatesButtonAsksTheServerToRespawn) {
  int respawns = 0;
  annOnHost->onRespawn.Add([&] { ++respawns; });
  EXPECT_FALSE(Shown("Hud/DeadControls"));
  OnHost([&] {
    annOnHost->SetCurrentHp(0);
    annOnHost->ValidateRecovery(nullptr, nullptr);
  });
  // The client asks only once it sees its character dead: the notice and the HP come apart.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Shown("Hud/DeadControls") && Owning()->CurrentHp() <= 0; }));
  {
    Engine::World::Scope scope(ann->World());
    EXPECT_TRUE(ann->ui->Click("GamePlayUi/Hud/DeadControls/Respawn"));
  }
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return respawns == 1 && !Shown("Hud/DeadControls"); }));

  // Alive, the button asks for nothing: the server never sees another respawn.
  OnHost([&] { annOnHost->SetCurrentHp(50); });
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Owning()->CurrentHp() > 0; }));
  {
    Engine::World::Scope scope(ann->World());
    Root()->OnClickRespawn();
  }
  worlds.clock.StepFrames(4);
  EXPECT_EQ(respawns, 1);
}

// The scene change closes the client's old scene with its root; the new controller makes its own.
TEST_F(HudScenarioTest, ASceneChangeMakesANewRootAndTheOldRootsHandlersAreGone) {
  const Engine::Ref<GamePlayUi> old = Root();
  OnHost([&] { ASSERT_TRUE(worlds.host.manager->ServerChangeScene("Highlands")); });
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return !old && Root() != nullptr && Owning() != nullptr; }));
  GamePlayUi* root = Root();
  EXPECT_TRUE(root->HasControllerHandlers());
  // The character's events reach the new root once, and nothing of the old one (a handler left
  // on a gone root would run on freed memory).
  int deaths = 0;
  root->onCharacterDead.Add([&] { ++deaths; });
  {
    Engine::World::Scope scope(ann->World());
    Owning()->onIsWarpingChange.Invoke(true);
    Owning()->onDead.Invoke();
  }
  EXPECT_TRUE(Shown("IsWarping"));
  EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace HudTesting
