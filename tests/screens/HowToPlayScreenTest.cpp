#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Button.h"
#include "progress/save/GameData.h"
#include "screens/menus/HowToPlayScreen.h"
#include "support/WalletWorld.h"
#include "ui/framework/ScreenInstanceButton.h"

namespace GameAssets::Scripts::Interface {
namespace {

struct HelpTest : ::testing::Test {
  TempFolder data;
  WalletWorld w{data.Path()};

  // Which of the five panels are shown, in order: "Health", "Energy", ... joined by spaces.
  std::string Shown() {
    std::string shown;
    for (const char* topic : {"Health", "Energy", "Fuel", "Damage", "Exploration"})
      if (w.ui.IsActive(std::string("HowToPlayScreen/Window/Panels/") + topic)) shown += std::string(topic) + " ";
    return shown;
  }
};

TEST_F(HelpTest, APanelCalledOnTheOpenScreenSwitchesWithoutReopeningIt) {
  int opened = 0;
  w.help->OnOpenCallback.Add([&opened] { ++opened; });
  w.help->ShowFuelPanel();
  EXPECT_EQ(Shown(), "Fuel ");
  w.help->ShowDamagePanel();
  EXPECT_EQ(Shown(), "Damage ");
  w.ui.Find("HowToPlayScreen/Window/Tabs/Energy").GetComponent<Engine::Button>()->Press();
  EXPECT_EQ(Shown(), "Energy ");
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(w.help->IsVisible());
}

// The Help button always opens on exploration and remembers nothing; its close does nothing.
TEST_F(HelpTest, TheHelpButtonShowsExplorationAndSetsNoFlag) {
  auto* button = Engine::GameObject::Create(w.world, "HelpButton")->AddComponent<ScreenInstanceButton>();
  button->screenType = ScreenType::Help;
  w.help->ShowHealthPanel();
  w.help->Hide();
  for (int press = 0; press < 2; ++press) {
    button->OpenScreenInstance();
    EXPECT_EQ(Shown(), "Exploration ");
    button->CloseScreenInstance();
    EXPECT_TRUE(w.help->IsVisible());
  }
  EXPECT_FALSE(Progress::GameData::GetHealthHelp());
  EXPECT_FALSE(Progress::GameData::GetEnergyHelp());
  EXPECT_FALSE(Progress::GameData::GetFuelHelp());
  EXPECT_FALSE(Progress::GameData::GetDamageHelp());
}

// A Help button placed in a menu opens the screen on exploration, where the controls are shown.
TEST_F(HelpTest, AClickOnAHelpButtonOpensExploration) {
  Engine::GameObject* made = Engine::GameObject::Create(w.world, "HelpButton");
  auto* button = made->AddComponent<Engine::Button>();
  made->AddComponent<ScreenInstanceButton>()->screenType = ScreenType::Help;
  w.Step(1.0f / 60);
  ASSERT_FALSE(w.help->IsVisible());
  button->Press();
  EXPECT_TRUE(w.help->IsVisible());
  EXPECT_EQ(Shown(), "Exploration ");
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
