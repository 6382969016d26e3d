// The friend and search windows of the shipped HUD over a LAN session, every gesture through the
// UI driver: the friend window asks for the list once per opening, the service's refusal comes
// back as a game message, and a search by the exact name finds the other player, never the
// searcher, and nothing for a name with spaces around it. A listed member's presence is asked of
// the server at most once per interval, however many frames the entry asks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/records/GameMessage.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "screens/social/UISocialCharacter.h"
#include "support/SocialHudSession.h"
#include "ui/kit/InputFieldWrapper.h"
#include "ui/kit/TextWrapper.h"

namespace {

using TestSupport::SocialHudSession;
using Player = SocialHudSession::Player;

const std::string kFriends = "GamePlayUi/Friends";
const std::string kFind = "GamePlayUi/FindCharacters";

class FriendWindowsSessionTest : public ::testing::Test {
 protected:
  SocialHudSession worlds;
  Player* ann = nullptr;
  Player* bob = nullptr;
  std::vector<GameMessage::Type> annNotices;

  void SetUp() override {
    worlds.StartWithHero();
    ann = worlds.Join(worlds.host.Record("ann-1", "Ann"));
    ASSERT_NE(ann, nullptr);
    bob = worlds.Join(worlds.host.Record("bob-1", "Bob"));
    ASSERT_NE(bob, nullptr);
    ann->client->peer->manager->onClientReceiveGameMessage.Add(
        [this](const Varkendel::GameMessageRecord& notice) { annNotices.push_back(notice.type); });
    worlds.clock.StepFrames(2);
  }
  int Refusals() const {
    int count = 0;
    for (GameMessage::Type type : annNotices) count += type == GameMessage::Type::ServiceNotAvailable;
    return count;
  }
  // The names the search lists, as shown.
  std::vector<std::string> Found() {
    Engine::World::Scope scope(ann->World());
    std::vector<std::string> names;
    for (Engine::Transform* child : ann->Ui().Find(kFind + "/Members").GetTransform().Children()) {
      Engine::GameObject& row = child->GetGameObject();
      auto* entry = row.GetComponent<Varkendel::UISocialCharacter>();
      if (!entry || !row.ActiveSelf()) continue;
      row.SetName("Row" + std::to_string(names.size()));
      names.push_back(Engine::Text::StripTags(entry->uiTextName->Text()));
    }
    return names;
  }
  // Types `name` as the search and sends it; true once the answer came.
  bool Search(const std::string& name) {
    {
      Engine::World::Scope scope(ann->World());
      ann->Ui().Find(kFind + "/Name").GetComponent<Varkendel::InputFieldWrapper>()->SetText(name);
    }
    const size_t answers = answers_;
    if (!worlds.Click(*ann, kFind + "/Find")) return false;
    return worlds.clock.StepUntil([&] { return answers_ > answers; });
  }
  void CountAnswers() {
    ann->client->peer->manager->onClientUpdateFoundCharacters.Add([this](const auto&) { ++answers_; });
  }

 private:
  size_t answers_ = 0;
};

TEST_F(FriendWindowsSessionTest, FriendListPerOpeningAndASearchByTheExactNameThatNeverListsTheSearcher) {
  CountAnswers();
  // Each opening of the friend window asks once; the game's service refuses with a game message.
  ASSERT_TRUE(worlds.Click(*ann, "GamePlayUi/Hud/AvatarControls/FriendsButton"));
  ASSERT_TRUE(worlds.Shows(*ann, kFriends));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Refusals() == 1; }));
  worlds.clock.StepFrames(10);
  EXPECT_EQ(Refusals(), 1) << "one request per opening, not per frame";
  ASSERT_TRUE(worlds.Click(*ann, kFriends + "/Close"));
  ASSERT_TRUE(worlds.Click(*ann, "GamePlayUi/Hud/AvatarControls/FriendsButton"));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Refusals() == 2; }));

  // The search from the friend window's button.
  ASSERT_TRUE(worlds.Click(*ann, kFriends + "/FindCharacters"));
  ASSERT_TRUE(worlds.Shows(*ann, kFind));
  ASSERT_TRUE(Search("Bob"));
  EXPECT_EQ(Found(), std::vector<std::string>{"Bob"});
  ASSERT_TRUE(Search("Ann"));
  EXPECT_TRUE(Found().empty()) << "the searcher is never listed";
  ASSERT_TRUE(Search(" Bob "));
  EXPECT_TRUE(Found().empty()) << "the name is sent as typed and matches only exactly";
  EXPECT_EQ(worlds.Read(*ann, kFind + "/MemberAmount"), "Participant: 0") << "no limit: the count alone";

  // Bob found again and asked as a friend after Yes: the service refuses.
  ASSERT_TRUE(Search("Bob"));
  ASSERT_EQ(Found().size(), 1u);
  ASSERT_TRUE(worlds.Click(*ann, kFind + "/Members/Row0"));
  const int before = Refusals();
  ASSERT_TRUE(worlds.Click(*ann, kFind + "/InGroup/AddFriend"));
  EXPECT_NE(worlds.Read(*ann, "GlobalDialog/MessageDialog/Window/Description").find("Bob"), std::string::npos);
  ASSERT_TRUE(worlds.Answer(*ann, "Yes"));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Refusals() == before + 1; }));

  // Bob's row stays selected through the dialog; a new answer selects the row at that position
  // again.
  ASSERT_TRUE(Search("Bob"));
  {
    Engine::World::Scope scope(ann->World());
    auto* row = ann->Ui().Find(kFind + "/Members/Row0").GetComponent<Varkendel::UISocialCharacter>();
    EXPECT_TRUE(row->IsSelected());
  }

  // Bob's entry asks for his presence every frame; the host hears at most one question per 1.5 s.
  const int asked = worlds.host.manager->onlineRequests;
  worlds.clock.StepSeconds(3.2f);
  const int heard = worlds.host.manager->onlineRequests - asked;
  EXPECT_GE(heard, 2);
  EXPECT_LE(heard, 3);
  EXPECT_TRUE(worlds.Shows(*ann, kFind + "/Members/Row0/Online/Dot")) << "Bob is online";
}

}  // namespace
