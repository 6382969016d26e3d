#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/TranslationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "screens/social/UIDealing.h"
#include "ui/kit/TextWrapper.h"

namespace {

using Varkendel::DealingState;
using Varkendel::UIDealing;

class TradeWindowTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  UIDealing* window = nullptr;
  std::string raised;

  void SetUp() override {
    Engine::GameObject* go = Engine::GameObject::Create(world, "Dealing");
    window = go->AddComponent<UIDealing>();
    const auto note = [this](const char* name) { return [this, name] { raised += std::string(name) + " "; }; };
    window->onStateChangeToDealing.Add(note("dealing"));
    window->onStateChangeToLock.Add(note("lock"));
    window->onStateChangeToConfirm.Add(note("confirm"));
    window->onAnotherStateChangeToDealing.Add(note("another-dealing"));
    window->onAnotherStateChangeToLock.Add(note("another-lock"));
    window->onAnotherStateChangeToConfirm.Add(note("another-confirm"));
    window->onBothStateChangeToLock.Add(note("both-lock"));
  }
};

TEST_F(TradeWindowTest, EachReportedChangeRaisesItsEventsAndARepeatRaisesNothing) {
  window->UpdateData();
  EXPECT_EQ(raised, "dealing another-dealing ");
  struct Report {
    bool own;
    DealingState state;
    std::string raised;
  };
  // (own or partner side, state reported) and what it raises, in order.
  const std::vector<Report> reports = {
      {true, DealingState::Dealing, ""},
      {false, DealingState::LockDealing, "another-lock "},
      {false, DealingState::LockDealing, ""},
      {true, DealingState::LockDealing, "lock both-lock "},
      {true, DealingState::LockDealing, ""},
      {false, DealingState::ConfirmDealing, "another-confirm "},
      {true, DealingState::ConfirmDealing, "confirm "},
      {false, DealingState::None, ""},
      {false, DealingState::LockDealing, "another-lock "},
      {true, DealingState::LockDealing, "lock both-lock "},
      {false, DealingState::LockDealing, ""},
      {false, DealingState::Dealing, "another-dealing "},
      {true, DealingState::Dealing, "dealing "},
  };
  for (const Report& report : reports) {
    SCOPED_TRACE(std::string(report.own ? "own " : "partner ") + std::to_string(static_cast<int>(report.state)));
    raised.clear();
    if (report.own) window->UpdateDealingState(report.state);
    else window->UpdateAnotherDealingState(report.state);
    EXPECT_EQ(raised, report.raised);
  }
  // The partner's side: the partner locking while this side is locked raises both-lock too.
  window->UpdateDealingState(DealingState::LockDealing);
  raised.clear();
  window->UpdateAnotherDealingState(DealingState::LockDealing);
  EXPECT_EQ(raised, "another-lock both-lock ");
}

TEST_F(TradeWindowTest, GoldShowsGroupedBySpacesInTheGoldFormat) {
  const std::string saved = GameAssets::Scripts::Interface::TranslationManager::uiFormatGold;
  GameAssets::Scripts::Interface::TranslationManager::uiFormatGold = "{0}";
  Engine::GameObject* label = Engine::GameObject::Create(world, "OwnGold");
  label->AddComponent<Engine::Text>();
  window->uiTextDealingGold = label->AddComponent<Varkendel::TextWrapper>();
  window->UpdateDealingGold(1234567);
  EXPECT_EQ(label->GetComponent<Engine::Text>()->text, "1 234 567");
  EXPECT_EQ(window->DealingGold(), 1234567);
  GameAssets::Scripts::Interface::TranslationManager::uiFormatGold = saved;
}

}  // namespace
