// Two players of a LAN session meet in the shipped chat window and the activate menu, every
// gesture through the UI driver: they talk on every channel (the party and the guild made through
// the server from the menu's invitations, the System line as the server sends a game master's),
// click a line to whisper back, and see typed markup as text.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "net/BaseGameNetworkManager.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/items/UICharacterItem.h"
#include "screens/social/ChatLog.h"
#include "screens/social/UIChatHandler.h"
#include "screens/social/UIChatMessage.h"
#include "screens/social/UIDealing.h"
#include "support/HudSessionWorlds.h"
#include "support/SharedDialogs.h"
#include "ui/kit/InputDialog.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;
using TestSupport::HudSessionWorlds;
using Varkendel::BasePlayerCharacterEntity;
using Varkendel::ChatChannel;
using Varkendel::ChatMessage;
using Varkendel::DealingState;

const std::string kChat = "GamePlayUi/Hud/Chat";
const std::string kMenu = "GamePlayUi/PlayerActivateMenu";
const std::string kRequest = "GamePlayUi/DealingRequest";
const std::string kDealing = "GamePlayUi/Dealing";

class SocialWindowsSessionTest : public ::testing::Test {
 protected:
  struct Player {
    HudSessionWorlds::Client* client = nullptr;
    std::unique_ptr<TestSupport::SharedDialogs> dialogs;
    std::vector<ChatMessage> heard;  // every line this client's manager delivered
    Engine::KeyboardDevice* keyboard = nullptr;
    Varkendel::PlayerCharacterEntity* onHost = nullptr;
    Engine::UiDriver& Ui() const { return *client->ui; }
    Engine::World& World() const { return client->World(); }
  };
  HudSessionWorlds worlds;
  Player ann, bob;

  void SetUp() override {
    worlds.GiveBodies(3);
    worlds.StartHost(GameStartType::Host, worlds.host.Record("hero-1", "Hero"));
    auto annRecord = worlds.host.Record("ann-1", "Ann");
    annRecord->nonEquipItems.Add(CharacterItem::Create(*worlds.host.ore, 1, 5));
    Join(ann, annRecord, "ann-1");
    Join(bob, worlds.host.Record("bob-1", "Bob"), "bob-1");
    {
      // Face to face, as a trade needs.
      Engine::World::Scope scope(worlds.host.world);
      Engine::Transform& annAt = ann.onHost->GetTransform();
      bob.onHost->GetTransform().SetPosition(annAt.Position() + Engine::Vector3(1, 0, 0));
    }
    worlds.clock.StepFrames(2);
  }

  void Join(Player& player, std::shared_ptr<PlayerCharacterData> record, const std::string& id) {
    player.client = &worlds.JoinWithHud(std::move(record));
    ASSERT_TRUE(player.client->report.Clean()) << player.client->report.ToString();
    player.dialogs = std::make_unique<TestSupport::SharedDialogs>(player.World());
    {
      // The chat formats, as the game's translation manager reads them from the loaded texts.
      Engine::World::Scope scope(player.World());
      GameAssets::Scripts::Interface::TranslationManager::LoadLanguage();
    }
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return Root(player) && Owning(player); }));
    player.onHost = worlds.OnHost(id);
    ASSERT_NE(player.onHost, nullptr);
    player.client->peer->manager->onClientReceiveChat.Add(
        [&player](const ChatMessage& line) { player.heard.push_back(line); });
  }

  static GamePlayUi* Root(const Player& p) { return p.World().Single<GamePlayUi>(); }
  static BasePlayerCharacterEntity* Owning(const Player& p) { return HudSessionWorlds::Owning(*p.client->peer); }
  // The other player's entity as `p`'s world knows it.
  static BasePlayerCharacterEntity* Seen(const Player& p, const Player& other) {
    Engine::World::Scope scope(p.World());
    return p.client->peer->manager->FindSpawned<BasePlayerCharacterEntity>(other.onHost->ObjectId());
  }

  bool Click(const Player& p, const std::string& path) {
    bool hit = false;
    {
      Engine::World::Scope scope(p.World());
      hit = p.Ui().Click(path);
    }
    worlds.clock.StepFrames(1);
    return hit;
  }
  // Opens the chat with the keyboard's Enter, types the line and sends it with Enter.
  void Say(Player& p, const std::string& line) {
    bool open = false;
    {
      Engine::World::Scope scope(p.World());
      open = p.Ui().IsActive(kChat + "/Entry");
      if (!p.keyboard) p.keyboard = &Engine::Input::Of(p.World()).AddSource<Engine::KeyboardDevice>();
      if (!open) p.keyboard->SetKey(Engine::KeyCode::Return, true);
    }
    worlds.clock.StepFrames(1);
    p.keyboard->SetKey(Engine::KeyCode::Return, false);
    Engine::World::Scope scope(p.World());
    ASSERT_TRUE(p.Ui().IsActive(kChat + "/Entry"));
    p.Ui().Type(kChat + "/Entry", line);
    p.Ui().PressKey(Engine::KeyCode::Return);
  }
  // Until `p` heard a line with `message`; the line.
  std::optional<ChatMessage> Heard(const Player& p, const std::string& message) {
    std::optional<ChatMessage> found;
    worlds.clock.StepUntil([&] {
      for (const ChatMessage& line : p.heard)
        if (line.message == message) found = line;
      return found.has_value();
    });
    return found;
  }
  // The newest line `p`'s chat window shows, as shown.
  static std::string NewestRow(const Player& p) {
    Engine::World::Scope scope(p.World());
    Engine::GameObject& container = p.Ui().Find(kChat + "/Lines/Container");
    std::string shown;
    for (Engine::Transform* child : container.GetTransform().Children())
      if (child->GetGameObject().ActiveSelf())
        if (auto* text = child->GetGameObject().GetComponentInChildren<Engine::Text>(true)) shown = text->text;
    return shown;
  }
  // The newest row of `p`'s window, named so the driver can click it.
  static std::string NewestRowPath(const Player& p) {
    Engine::World::Scope scope(p.World());
    Engine::GameObject& container = p.Ui().Find(kChat + "/Lines/Container");
    Engine::GameObject* last = nullptr;
    for (Engine::Transform* child : container.GetTransform().Children())
      if (child->GetGameObject().ActiveSelf()) last = &child->GetGameObject();
    if (!last) return {};
    last->SetName("Newest");
    return kChat + "/Lines/Container/Newest";
  }

  void OpenActivateMenu(const Player& p, const Player& other) {
    BasePlayerCharacterEntity* seen = Seen(p, other);
    ASSERT_NE(seen, nullptr);
    Engine::World::Scope scope(p.World());
    Root(p)->SetActivePlayerCharacter(seen);  // what the controller does when the player activates another
  }
  // Once Ann's open activate menu shows the invitation `button`, she clicks it: the menu hides and
  // Bob's `invitation` window shows.
  bool InviteBob(const std::string& button, const std::string& invitation) {
    if (!worlds.clock.StepUntil([&] {
          Engine::World::Scope scope(ann.World());
          return ann.Ui().IsActive(kMenu + "/" + button);
        }))
      return false;
    if (!Click(ann, kMenu + "/" + button)) return false;
    {
      Engine::World::Scope scope(ann.World());
      if (ann.Ui().IsActive(kMenu)) return false;
    }
    return worlds.clock.StepUntil([&] {
      Engine::World::Scope scope(bob.World());
      return bob.Ui().IsActive("GamePlayUi/" + invitation);
    });
  }
  template <class F>
  bool OnHostUntil(F&& done) {
    return worlds.clock.StepUntil([&] {
      Engine::World::Scope scope(worlds.host.world);
      return done();
    });
  }
  static int16_t Ore(const Player& p, const HudSessionWorlds& w) {
    int16_t sum = 0;
    for (const CharacterItemPtr& record : p.onHost->NonEquipItems().ToVector())
      if (record && record->GetItem() == w.host.ore.get()) sum += record->amount;
    return sum;
  }
  static Varkendel::UIDealing& Dealing(const Player& p) {
    return *p.Ui().Find(kDealing).GetComponent<Varkendel::UIDealing>();
  }
  // Types `amount` into the shared input dialog over its default and confirms.
  void EnterAmount(const Player& p, const std::string& amount) {
    {
      Engine::World::Scope scope(p.World());
      ASSERT_TRUE(p.Ui().IsActive("GlobalDialog/InputDialog/Window"));
      p.Ui().Click(TestSupport::kInputDialogField);
      for (size_t i = 0; i < 8; ++i) p.Ui().PressKey(Engine::KeyCode::Backspace);
      p.Ui().Type(TestSupport::kInputDialogField, amount);
    }
    ASSERT_TRUE(Click(p, "GlobalDialog/InputDialog/Window/Confirm"));
  }
  // Ann asks Bob to trade through the activate menu; Bob answers with the button `answer`.
  void RequestTrade(const std::string& answer) {
    OpenActivateMenu(ann, bob);
    worlds.clock.StepFrames(1);
    ASSERT_TRUE(Click(ann, kMenu + "/Trade"));
    ASSERT_TRUE(worlds.clock.StepUntil([&] {
      Engine::World::Scope scope(bob.World());
      return bob.Ui().IsActive(kRequest);
    }));
    ASSERT_TRUE(Click(bob, kRequest + "/" + answer));
    worlds.clock.StepFrames(4);
  }
  bool BothClosed(const std::string& path) {
    Engine::World::Scope a(ann.World());
    const bool annClosed = !ann.Ui().IsActive(path);
    Engine::World::Scope b(bob.World());
    return annClosed && !bob.Ui().IsActive(path);
  }
};

TEST_F(SocialWindowsSessionTest, TwoPlayersTalkOnEveryChannel) {
  // Global, typed with Enter to open the field and Enter to send: the prefix stays, the field hides.
  Say(ann, "/a hello all");
  std::optional<ChatMessage> line = Heard(bob, "hello all");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->channel, ChatChannel::Global);
  EXPECT_EQ(line->sender, "Ann");
  {
    Engine::World::Scope scope(ann.World());
    EXPECT_EQ(ann.Ui().InputText(kChat + "/Entry"), "/a ");
    EXPECT_FALSE(ann.Ui().IsActive(kChat + "/Entry"));
  }
  worlds.clock.StepFrames(2);
  EXPECT_NE(Engine::Text::StripTags(NewestRow(bob)).find("Ann"), std::string::npos);

  // Bob clicks Ann's line: his field holds the whisper to her; he types the text and sends it.
  ASSERT_TRUE(Click(bob, NewestRowPath(bob)));
  {
    Engine::World::Scope scope(bob.World());
    ASSERT_TRUE(bob.Ui().IsActive(kChat + "/Entry"));
    EXPECT_EQ(bob.Ui().InputText(kChat + "/Entry"), "/w Ann");
    bob.Ui().Type(kChat + "/Entry", " psst");
  }
  ASSERT_TRUE(Click(bob, kChat + "/Send"));
  line = Heard(ann, "psst");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->channel, ChatChannel::Whisper);
  EXPECT_EQ(line->sender, "Bob");
  {
    Engine::World::Scope scope(bob.World());
    EXPECT_EQ(bob.Ui().InputText(kChat + "/Entry"), "/w Ann ");
  }

  // Local, with markup that shows as typed: the toggle opens the field, the global prefix is
  // deleted first.
  ASSERT_TRUE(Click(ann, kChat + "/Toggle"));
  {
    Engine::World::Scope scope(ann.World());
    ann.Ui().Click(kChat + "/Entry");
    for (int i = 0; i < 4; ++i) ann.Ui().PressKey(Engine::KeyCode::Backspace);
    EXPECT_EQ(ann.Ui().InputText(kChat + "/Entry"), "");
  }
  Say(ann, "<b>on my way</b>");
  line = Heard(bob, "<b>on my way</b>");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->channel, ChatChannel::Local);
  worlds.clock.StepFrames(2);
  EXPECT_NE(NewestRow(bob).find("<\xE2\x80\x8B"
                                "b>on my way"),
            std::string::npos)
      << NewestRow(bob);

  // A party made through the server: Ann creates it, invites Bob from the activate menu, which
  // shows the invitation only now that her party lets her invite.
  OpenActivateMenu(ann, bob);
  worlds.clock.StepSeconds(0.6f);
  {
    Engine::World::Scope scope(ann.World());
    EXPECT_FALSE(ann.Ui().IsActive(kMenu + "/PartyInvite"));
  }
  {
    Engine::World::Scope scope(ann.World());
    Owning(ann)->CallServerCreateParty(true, false);
  }
  ASSERT_TRUE(OnHostUntil([&] { return ann.onHost->PartyId() > 0; }));
  ASSERT_TRUE(InviteBob("PartyInvite", "PartyInvitation"));
  {
    Engine::World::Scope scope(bob.World());
    Owning(bob)->CallServerAcceptPartyInvitation();
  }
  ASSERT_TRUE(OnHostUntil([&] { return bob.onHost->PartyId() == ann.onHost->PartyId(); }));
  Say(ann, "/p party line");
  line = Heard(bob, "party line");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->channel, ChatChannel::Party);

  // A guild likewise.
  {
    Engine::World::Scope scope(worlds.host.world);
    ann.onHost->SetGold(1000);
  }
  {
    Engine::World::Scope scope(ann.World());
    Owning(ann)->CallServerCreateGuild("Wheels");
  }
  ASSERT_TRUE(OnHostUntil([&] { return ann.onHost->GuildId() > 0; }));
  OpenActivateMenu(ann, bob);
  ASSERT_TRUE(InviteBob("GuildInvite", "GuildInvitation"));
  {
    Engine::World::Scope scope(bob.World());
    Owning(bob)->CallServerAcceptGuildInvitation();
  }
  ASSERT_TRUE(OnHostUntil([&] { return bob.onHost->GuildId() == ann.onHost->GuildId(); }));
  Say(ann, "/g guild line");
  line = Heard(bob, "guild line");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->channel, ChatChannel::Guild);

  // System: the server sends a game master's line to everyone, shown with the message alone.
  {
    Engine::World::Scope scope(worlds.host.world);
    ann.onHost->SetUserLevel(1);
  }
  Say(ann, "/s restart soon");
  line = Heard(bob, "restart soon");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->channel, ChatChannel::System);
  worlds.clock.StepFrames(2);
  EXPECT_EQ(Engine::Text::StripTags(NewestRow(bob)), "restart soon");

  // The window keeps the last 30 lines: the 31st drops the oldest, row and line alike.
  Engine::World::Scope scope(bob.World());
  auto* chat = bob.Ui().Find(kChat).GetComponent<Varkendel::UIChatHandler>();
  Varkendel::ChatLog::Clear();
  for (int i = 1; i <= 31; ++i) chat->OnReceiveChat(ChatMessage{ChatChannel::Local, std::to_string(i), "Ann", "", 0});
  std::vector<std::string> rows;
  for (Engine::Transform* child : bob.Ui().Find(kChat + "/Lines/Container").GetTransform().Children())
    if (child->GetGameObject().ActiveSelf())
      rows.push_back(Engine::Text::StripTags(child->GetGameObject().GetComponentInChildren<Engine::Text>(true)->text));
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_NE(rows.front().find(": 2"), std::string::npos) << rows.front();
  EXPECT_NE(rows.back().find(": 31"), std::string::npos) << rows.back();
  Varkendel::ChatLog::Clear();
}

TEST_F(SocialWindowsSessionTest, TwoPlayersTradeOreAndGoldThroughRequestOffersLockAndConfirm) {
  {
    Engine::World::Scope scope(worlds.host.world);
    ann.onHost->SetGold(2000);
    bob.onHost->SetGold(100);
  }
  worlds.clock.StepFrames(4);
  RequestTrade("Accept");
  {
    Engine::World::Scope scope(ann.World());
    ASSERT_TRUE(ann.Ui().IsActive(kDealing));
    EXPECT_TRUE(ann.Ui().IsActive(kDealing + "/Lock"));
    EXPECT_FALSE(ann.Ui().IsActive(kDealing + "/Confirm"));
  }
  {
    Engine::World::Scope scope(bob.World());
    ASSERT_TRUE(bob.Ui().IsActive(kDealing));
    EXPECT_FALSE(bob.Ui().IsActive(kRequest));
  }

  // Ann drops three of her five ore on the trade window and offers 1 500 gold.
  ASSERT_TRUE(Click(ann, "GamePlayUi/Hud/AvatarControls/InventoryButton"));
  {
    Engine::World::Scope scope(ann.World());
    std::string oreRow;
    for (Engine::Transform* child : ann.Ui().Find("GamePlayUi/Inventory/Rows/Container").GetTransform().Children())
      if (auto* card = child->GetGameObject().GetComponent<Varkendel::UICharacterItem>();
          card && child->GetGameObject().ActiveSelf() && card->Item() == ann.client->peer->ore.get()) {
        child->GetGameObject().SetName("OreRow");
        oreRow = "GamePlayUi/Inventory/Rows/Container/OreRow";
      }
    ASSERT_FALSE(oreRow.empty());
    ann.Ui().DragOnto(oreRow, kDealing + "/OfferDrop");
  }
  worlds.clock.StepFrames(1);
  EnterAmount(ann, "3");
  ASSERT_TRUE(Click(ann, kDealing + "/SetGold"));
  {
    Engine::World::Scope scope(ann.World());
    EXPECT_EQ(ann.Ui().InputText(TestSupport::kInputDialogField), "0") << "the current offer is the default";
    Varkendel::InputDialog* dialog = ann.dialogs->service->inputDialog.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->intMinAmount, 0);
    EXPECT_EQ(dialog->intMaxAmount, 2000) << "at most the gold Ann holds";
  }
  EnterAmount(ann, "1500");
  ASSERT_TRUE(worlds.clock.StepUntil([&] {
    Engine::World::Scope scope(bob.World());
    return bob.Ui().ReadText(kDealing + "/AnotherGold") == "1 500" && Dealing(bob).AnotherDealingItemUis().size() == 1;
  }));
  {
    Engine::World::Scope scope(ann.World());
    EXPECT_EQ(ann.Ui().ReadText(kDealing + "/OwnGold"), "1 500");
    EXPECT_EQ(Dealing(ann).DealingItemUis().size(), 1u);
  }

  // Forged requests past the window, a negative gold offer and more ore than the stack holds, are
  // refused: the host keeps the offer as it was.
  {
    Engine::World::Scope scope(ann.World());
    Owning(ann)->CallServerSetDealingGold(-500);
    Owning(ann)->CallServerSetDealingItem(0, 99);
  }
  worlds.clock.StepFrames(6);
  {
    Engine::World::Scope scope(worlds.host.world);
    EXPECT_EQ(ann.onHost->DealingGold(), 1500);
    ASSERT_EQ(ann.onHost->DealingItems().items.size(), 1u);
    EXPECT_EQ(ann.onHost->DealingItems().items[0].characterItem->amount, 3);
  }
  {
    Engine::World::Scope scope(bob.World());
    EXPECT_EQ(bob.Ui().ReadText(kDealing + "/AnotherGold"), "1 500");
  }

  // Both lock (the confirm button replaces the lock, the partner's marker shows), both confirm:
  // the host moves the ore and the gold and both windows close.
  ASSERT_TRUE(Click(ann, kDealing + "/Lock"));
  ASSERT_TRUE(Click(bob, kDealing + "/Lock"));
  ASSERT_TRUE(worlds.clock.StepUntil([&] {
    Engine::World::Scope scope(ann.World());
    return ann.Ui().IsActive(kDealing + "/Confirm") && ann.Ui().IsActive(kDealing + "/AnotherLocked") &&
           !ann.Ui().IsActive(kDealing + "/Lock");
  }));
  ASSERT_TRUE(Click(ann, kDealing + "/Confirm"));
  ASSERT_TRUE(Click(bob, kDealing + "/Confirm"));
  ASSERT_TRUE(OnHostUntil([&] { return ann.onHost->Gold() == 500; }));
  {
    Engine::World::Scope scope(worlds.host.world);
    EXPECT_EQ(bob.onHost->Gold(), 1600);
    EXPECT_EQ(Ore(ann, worlds), 2);
    EXPECT_EQ(Ore(bob, worlds), 3);
  }
  EXPECT_TRUE(worlds.clock.StepUntil([&] { return BothClosed(kDealing); }));
}

TEST_F(SocialWindowsSessionTest, ADeclinedRequestAndATradeCancelledAfterLockingMoveNothing) {
  {
    Engine::World::Scope scope(worlds.host.world);
    ann.onHost->SetGold(2000);
  }
  RequestTrade("Decline");
  EXPECT_TRUE(BothClosed(kDealing));
  {
    Engine::World::Scope scope(bob.World());
    EXPECT_FALSE(bob.Ui().IsActive(kRequest));
  }
  {
    Engine::World::Scope scope(worlds.host.world);
    EXPECT_EQ(ann.onHost->GetDealingState(), DealingState::None);
  }

  // Accepted this time; Ann offers gold, both lock, Bob cancels: both windows close, nothing moves.
  RequestTrade("Accept");
  ASSERT_TRUE(Click(ann, kDealing + "/SetGold"));
  EnterAmount(ann, "700");
  ASSERT_TRUE(OnHostUntil([&] { return ann.onHost->DealingGold() == 700; }));
  ASSERT_TRUE(Click(ann, kDealing + "/Lock"));
  ASSERT_TRUE(Click(bob, kDealing + "/Lock"));
  ASSERT_TRUE(OnHostUntil([&] { return bob.onHost->GetDealingState() == DealingState::LockDealing; }));
  ASSERT_TRUE(Click(bob, kDealing + "/Cancel"));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return BothClosed(kDealing); }));
  Engine::World::Scope scope(worlds.host.world);
  EXPECT_EQ(ann.onHost->Gold(), 2000);
  EXPECT_EQ(bob.onHost->Gold(), 0);
  EXPECT_EQ(Ore(ann, worlds), 5);
  EXPECT_EQ(Ore(bob, worlds), 0);
}

}  // namespace
