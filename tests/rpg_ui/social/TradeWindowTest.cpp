/*
 * Drives a single trade window in a bare world, with no session or server, by calling its update
 * methods directly with the values to show. The fixture records the window's state events as text,
 * so a test can compare which were raised and in what order. Gold is checked through the text of a
 * label and offers through the cards created under a container, the latter on a second window that
 * has its template and containers set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/JunkItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "entities/player/DealingCharacterItems.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "screens/social/SocialComponentKinds.h"
#include "screens/social/UIDealing.h"
#include "support/NamedRecord.h"
#include "ui/kit/TextWrapper.h"

namespace {

using Varkendel::DealingState;
using Varkendel::UIDealing;

class TradeWindowTest : public ::testing::Test {
 protected:
  Engine::World world;
  // Declared after the world because members are built in declaration order and destroyed in
  // reverse: the scope ends before the world it refers to.
  Engine::World::Scope scope{world};
  UIDealing* window = nullptr;
  // Event names in the order raised, each followed by a space. One comparison thus checks which
  // events came, how often and in what order.
  std::string raised;

  void SetUp() override {
    Varkendel::RegisterSocialComponentKinds();
    Engine::GameObject* go = Engine::GameObject::Create(world, "Dealing");
    window = go->AddComponent<UIDealing>();
    // Builds a handler that appends its name; the handler keeps only the pointer, which is enough
    // because the names are string literals.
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

// The reports share one window, so each row starts from the states the rows before it left, and
// reordering them changes what is expected. For example, the partner's None raises nothing but is
// remembered, so the following LockDealing raises another-lock again; both-lock stays out because
// this side is still at ConfirmDealing, and comes only once this side reports LockDealing too.
TEST_F(TradeWindowTest, EachReportedChangeRaisesItsEventsAndARepeatRaisesNothing) {
  // The first update announces Dealing for both sides, which is why the table's first row, own
  // Dealing, already counts as a repeat.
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
    // Leaves only this row's events to compare; an empty expectation means that no event was
    // raised at all.
    raised.clear();
    if (report.own) window->UpdateDealingState(report.state);
    else window->UpdateAnotherDealingState(report.state);
    EXPECT_EQ(raised, report.raised);
  }
  // The partner's side: the partner locking while this side is locked raises both-lock too.
  window->UpdateDealingState(DealingState::LockDealing);
  // Drops the "lock " this side's own report has just raised.
  raised.clear();
  window->UpdateAnotherDealingState(DealingState::LockDealing);
  EXPECT_EQ(raised, "another-lock both-lock ");
}

TEST_F(TradeWindowTest, GoldShowsGroupedBySpacesInTheGoldFormat) {
  // The format is static and outlives the test, so it is put back at the end. The checks between
  // are EXPECTs, which let the test run on to that line even when they fail.
  const std::string saved = GameAssets::Scripts::Interface::TranslationManager::uiFormatGold;
  GameAssets::Scripts::Interface::TranslationManager::uiFormatGold = "{0}";
  Engine::GameObject* label = Engine::GameObject::Create(world, "OwnGold");
  label->AddComponent<Engine::Text>();
  window->uiTextDealingGold = label->AddComponent<Varkendel::TextWrapper>();
  window->UpdateDealingGold(1234567);
  EXPECT_EQ(label->GetComponent<Engine::Text>()->text, "1 234 567");
  // The window still returns the plain number, not the grouped text.
  EXPECT_EQ(window->DealingGold(), 1234567);
  GameAssets::Scripts::Interface::TranslationManager::uiFormatGold = saved;
}

TEST_F(TradeWindowTest, AnEmptySlotOfAnOfferIsHiddenAndCannotBeSelected) {
  std::unique_ptr<JunkItem> ore = TestSupport::Named<JunkItem>("TradeWindowOre");
  ore->maxStack = 20;
  Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{ore.get()});
  Engine::GameObject* prefab = Engine::GameObject::Create(world, "OfferCard");
  prefab->SetActive(false);
  prefab->AddComponent<Varkendel::UICharacterItem>();
  Engine::GameObject* own = Engine::GameObject::Create(world, "OwnItems");
  Engine::GameObject* another = Engine::GameObject::Create(world, "AnotherItems");
  // A window laid out with its template and containers before it first shows.
  Engine::GameObject* go = Engine::GameObject::Create(world, "OfferWindow");
  go->SetActive(false);
  // From here the fixture's pointer means this second window, which has no recording handlers
  // attached.
  window = go->AddComponent<UIDealing>();
  window->uiDealingItemPrefab = prefab->GetComponent<Varkendel::UICharacterItem>();
  window->uiDealingItemsContainer = &own->GetTransform();
  window->uiAnotherDealingItemsContainer = &another->GetTransform();
  go->SetActive(true);

  Varkendel::DealingCharacterItems offer;
  offer.items.push_back({0, nullptr});  // a slot emptied since it was offered
  offer.items.push_back({1, CharacterItem::Create(*ore, 1, 3)});
  window->UpdateAnotherDealingItems(offer);

  // The list holds only filled slots while the container keeps a row for both, so positions
  // differ: the ore is card 0 here but child 1 of the container. The ASSERT guards the indexing
  // that follows.
  ASSERT_EQ(window->AnotherDealingItemUis().size(), 1u);
  EXPECT_EQ(window->AnotherDealingItemUis()[0]->Item(), ore.get());
  std::vector<bool> shown;
  for (Engine::Transform* row : another->GetTransform().Children()) shown.push_back(row->GetGameObject().ActiveSelf());
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));
  // Only the shown card is in the selection; selecting the hidden one is undone at once.
  Varkendel::UICharacterItemSelectionManager* manager = window->CacheItemSelectionManager();
  EXPECT_EQ(manager->Count(), 1);
  // Child 0 is the row of the emptied slot.
  auto* hidden = another->GetTransform().Children()[0]->GetGameObject().GetComponent<Varkendel::UICharacterItem>();
  manager->Select(hidden);
  EXPECT_EQ(manager->SelectedUI(), nullptr);
}

}  // namespace
