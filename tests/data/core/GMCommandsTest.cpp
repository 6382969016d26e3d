/*
 * Sends chat messages through the default GM commands and checks what they change on two
 * characters. Chat() is the main path: it recognises the command word, checks the sender's level,
 * then passes the whole message to HandleGMCommand(), which reaches characters by name through the
 * host. The table test resets both characters for each row and compares full snapshots, so a
 * change to the wrong character or value shows up too. Smaller tests take recognition, part
 * counts, rights and number parsing one at a time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/DefaultGMCommands.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/GmCommandSetting.h"
#include "definitions/core/IGMCommandHost.h"
#include "definitions/items/PotionItem.h"
#include "definitions/items/WeaponItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// The connected players of a server, by character name.
class TestHost : public IGMCommandHost {
 public:
  std::map<std::string, IPlayerCharacterData*> players;
  // Names must match exactly, case included, so "bob" misses Bob. On a miss the output pointer is
  // left as it was.
  bool TryGetPlayerCharacterByName(const std::string& characterName, IPlayerCharacterData*& character) override {
    auto it = players.find(characterName);
    if (it == players.end()) return false;
    character = it->second;
    return true;
  }
};

class TestUser : public IGMCommandUser {
 public:
  uint8_t userLevel = 0;
  uint8_t UserLevel() const override { return userLevel; }
};

// What the commands can change on one character; defaults are the fixture's starting state.
struct State {
  // These defaults have to agree with ResetCharacters(), or the rows that expect no change would
  // fail.
  int16_t level = 5;
  int16_t statPoint = 3;
  int16_t skillPoint = 2;
  int32_t gold = 1000;
  int32_t potions = 0;
  int32_t swords = 0;
  // Counts inventory slots, not items: 99 potions in one slot are potions 99, stacks 1. This
  // catches items spread over more slots than intended.
  int32_t stacks = 0;
};

// A field added to State must also be compared here and filled in Read(), or a change to it goes
// unnoticed.
bool operator==(const State& a, const State& b) {
  return a.level == b.level && a.statPoint == b.statPoint && a.skillPoint == b.skillPoint && a.gold == b.gold &&
         a.potions == b.potions && a.swords == b.swords && a.stacks == b.stacks;
}

// GoogleTest uses this to print both states when a comparison fails.
std::ostream& operator<<(std::ostream& os, const State& s) {
  return os << "{level " << s.level << ", statPoint " << s.statPoint << ", skillPoint " << s.skillPoint << ", gold "
            << s.gold << ", potions " << s.potions << ", swords " << s.swords << ", stacks " << s.stacks << "}";
}

class GMCommandsTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  // The fixture owns both items; AddItems() is given raw pointers to them.
  std::unique_ptr<PotionItem> potion = std::make_unique<PotionItem>();
  std::unique_ptr<WeaponItem> sword = std::make_unique<WeaponItem>();
  PlayerCharacterData alice;
  PlayerCharacterData bob;
  TestHost host;
  DefaultGMCommands commands;

  void SetUp() override {
    // Created first so that GameInstance::Instance() has an object to return; the last test reads
    // its default commands.
    Engine::GameObject::Create(world, "GameInstance")->AddComponent<Varkendel::GameInstance>();
    potion->SetName("Potion");
    // This limit is what cuts "/add_item Potion 500" down to 99.
    potion->maxStack = 99;
    sword->SetName("Sword");
    Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{potion.get(), sword.get()});
    // Stops here if an item was refused, since the item rows would otherwise fail for a misleading
    // reason.
    ASSERT_EQ(Varkendel::GameInstance::FailedRecordCount(), 0u);
    alice.SetCharacterName("Alice");
    bob.SetCharacterName("Bob");
    host.players = {{"Alice", &alice}, {"Bob", &bob}};
    ResetCharacters();
  }

  void ResetCharacters() {
    // Restores what the commands can change, inventory included, so that a row does not see the
    // results of the one before.
    for (PlayerCharacterData* c : {&alice, &bob}) {
      c->SetNonEquipItems({});
      c->SetLevel(5);
      c->SetStatPoint(3);
      c->SetSkillPoint(2);
      c->SetGold(1000);
    }
  }

  State Read(const PlayerCharacterData& c) const {
    State s;
    s.level = c.Level();
    s.statPoint = c.StatPoint();
    s.skillPoint = c.SkillPoint();
    s.gold = c.Gold();
    s.potions = CharacterInventoryExtension::CountNonEquipItems(&c, potion->DataId());
    s.swords = CharacterInventoryExtension::CountNonEquipItems(&c, sword->DataId());
    s.stacks = static_cast<int32_t>(c.NonEquipItems().size());
    return s;
  }

  // The server's chat handling: only a recognised command from a player with rights is run.
  // Returns whether the message was taken as a command (else it would go out as chat).
  bool Chat(const std::string& sender, uint8_t userLevel, const std::string& message) {
    TestUser user;
    user.userLevel = userLevel;
    std::string command;
    // The order matters: IsGMCommand() fills in the word that CanUseGMCommand() then judges. True
    // means only that the message was taken as a command; "/level abc" from a player with rights
    // returns true yet changes nothing.
    if (!commands.IsGMCommand(message, command) || !commands.CanUseGMCommand(&user, command)) return false;
    commands.HandleGMCommand(host, sender, message);
    return true;
  }
};

struct CommandCase {
  const char* message;
  State alice;
  State bob;
  // Rows that leave out the last two values are sent by Alice with user level 1.
  const char* sender = "Alice";
  uint8_t userLevel = 1;
};

// Lets a row name only the fields that change from the starting state. It takes a plain function
// pointer, so the lambdas passed in cannot capture anything.
State With(void (*change)(State&)) {
  State s;
  change(s);
  return s;
}

TEST_F(GMCommandsTest, CommandTable) {
  const State same;
  // Numbers must fit a signed 16-bit decimal, so "/gold 40000" is refused although a balance can
  // be larger. Level starts at 1, while points and gold accept 0. Parts are split at single
  // spaces: "/level  12" has an empty part in the middle, making three parts where two are needed,
  // and does nothing. Tabs around a number are trimmed.
  const std::vector<CommandCase> cases = {
      // Own level, points and gold.
      {"/level 12", With([](State& s) { s.level = 12; }), same},
      {"/level +7", With([](State& s) { s.level = 7; }), same},
      {"/level \t9\t", With([](State& s) { s.level = 9; }), same},
      {"/level 1", With([](State& s) { s.level = 1; }), same},
      {"/level 0", same, same},
      {"/level -3", same, same},
      {"/level 40000", same, same},
      {"/level abc", same, same},
      {"/level 12.0", same, same},
      {"/level 0x10", same, same},
      {"/level -", same, same},
      {"/level ", same, same},
      {"/level  12", same, same},
      {"/level 12 3", same, same},
      {"/level", same, same},
      {"/statpoint 0", With([](State& s) { s.statPoint = 0; }), same},
      {"/statpoint -1", same, same},
      {"/skillpoint 32767", With([](State& s) { s.skillPoint = 32767; }), same},
      {"/skillpoint 32768", same, same},
      {"/gold 32767", With([](State& s) { s.gold = 32767; }), same},
      {"/gold 0", With([](State& s) { s.gold = 0; }), same},
      {"/gold 40000", same, same},
      {"/gold -5", same, same},
      {"/GOLD 5", same, same},
      // Items for the sender.
      {"/add_item Potion 5", With([](State& s) {
         s.potions = 5;
         s.stacks = 1;
       }),
       same},
      {"/add_item Potion 500", With([](State& s) {
         // Asking for 500 fills one stack of 99; the rest is dropped and no second slot is opened.
         s.potions = 99;
         s.stacks = 1;
       }),
       same},
      {"/add_item Sword 3", With([](State& s) {
         // Three swords are asked for but one is given, in a single slot.
         s.swords = 1;
         s.stacks = 1;
       }),
       same},
      {"/add_item Potion 0", same, same},
      {"/add_item Potion -5", same, same},
      {"/add_item potion 5", same, same},
      {"/add_item Nothing 5", same, same},
      {"/add_item Potion many", same, same},
      // Gold and items for a named character.
      {"/give_gold Bob -100", same, With([](State& s) { s.gold = 900; })},
      {"/give_gold Bob 32767", same, With([](State& s) { s.gold = 33767; })},
      {"/give_gold Bob -32768", same, With([](State& s) { s.gold = 0; })},
      {"/give_gold Bob 70000", same, same},
      {"/give_gold bob 10", same, same},
      {"/give_gold Carol 10", same, same},
      {"/give_gold Bob", same, same},
      {"/give_item Bob Potion 20", same, With([](State& s) {
         // The target gets the items while the sender's own state stays the same.
         s.potions = 20;
         s.stacks = 1;
       })},
      {"/give_item Bob Sword 2", same, With([](State& s) {
         s.swords = 1;
         s.stacks = 1;
       })},
      {"/give_item Bob Potion 0", same, same},
      {"/give_item Carol Potion 5", same, same},
      {"/give_item Bob Nothing 5", same, same},
      {"/give_item Bob Potion 5 5", same, same},
      // Unknown sender, and a sender without rights.
      {"/gold 5", same, same, "Ghost"},
      // The target is named, so a sender with rights but no character of its own still gives.
      {"/give_gold Bob 50", same, With([](State& s) { s.gold = 1050; }), "Ghost"},
      {"/gold 5", same, same, "Alice", 0},
      {"/give_item Bob Potion 5", same, same, "Alice", 0},
      {"/give_gold Alice 50", With([](State& s) { s.gold = 1050; }), same, "Bob"},
  };
  for (const CommandCase& c : cases) {
    // All rows share the same two checks, so the trace is what tells which message failed.
    SCOPED_TRACE(std::string("\"") + c.message + "\" from " + c.sender);
    ResetCharacters();
    // The result is ignored because rows judge effects only. Whether a message is taken as a
    // command has a test of its own.
    Chat(c.sender, c.userLevel, c.message);
    EXPECT_EQ(Read(alice), c.alice);
    EXPECT_EQ(Read(bob), c.bob);
  }
}

TEST_F(GMCommandsTest, ChatFromPlayerWithoutRightsIsNotTakenAsCommand) {
  // False means the text would go out as ordinary chat, so a player without rights gets no command
  // handling at all.
  EXPECT_FALSE(Chat("Alice", 0, "/gold 5"));
  EXPECT_TRUE(Chat("Alice", 1, "/gold 5"));
  // The command word has to open the message; further in, it is plain text.
  EXPECT_FALSE(Chat("Alice", 1, "hello /gold 5"));
}

TEST_F(GMCommandsTest, GiveGoldStopsAtTheLargestAmount) {
  // Starts 10 below the limit, so adding 100 would overflow; the balance stops at the maximum
  // instead. Taking 100 afterwards counts from that maximum, not from the unclamped sum. At the
  // other end, the command table takes 32768 from 1000 and lands on 0.
  bob.SetGold(std::numeric_limits<int32_t>::max() - 10);
  commands.HandleGMCommand(host, "Alice", "/give_gold Bob 100");
  EXPECT_EQ(bob.Gold(), std::numeric_limits<int32_t>::max());
  commands.HandleGMCommand(host, "Alice", "/give_gold Bob -100");
  EXPECT_EQ(bob.Gold(), std::numeric_limits<int32_t>::max() - 100);
}

TEST_F(GMCommandsTest, AddedItemFillsTheFirstEmptySlotElseIsAppended) {
  // Slot 0 is empty and slot 1 holds a sword. The first four potions go into slot 0 and the size
  // stays 2. The next four are not merged into that stack, though 99 would fit, but appended as
  // slot 2.
  alice.NonEquipItems().Add(CharacterItem::CreateEmptySlot());
  alice.NonEquipItems().Add(CharacterItem::Create(*sword));
  commands.HandleGMCommand(host, "Alice", "/add_item Potion 4");
  ASSERT_EQ(alice.NonEquipItems().size(), 2u);
  EXPECT_EQ(alice.NonEquipItems()[0]->dataId, potion->DataId());
  EXPECT_EQ(alice.NonEquipItems()[0]->amount, 4);
  EXPECT_EQ(alice.NonEquipItems()[0]->level, 1);
  commands.HandleGMCommand(host, "Alice", "/add_item Potion 4");
  ASSERT_EQ(alice.NonEquipItems().size(), 3u);
  EXPECT_EQ(alice.NonEquipItems()[2]->dataId, potion->DataId());
}

TEST_F(GMCommandsTest, RecognisesOnlyTheCommandWords) {
  struct Case {
    const char* message;
    bool isCommand;
    const char* command;
  };
  // The word ends at the first space and must match exactly, case included. A tab does not end it,
  // so "/gold\t5" is one unknown word. Arguments are not looked at here, so "/give_item" alone is
  // recognised.
  const std::vector<Case> cases = {
      {"", false, ""},
      {"/gold 5", true, "/gold"},
      {"/give_item", true, "/give_item"},
      {"/level", true, "/level"},
      {"/statpoint x y z", true, "/statpoint"},
      {"hello", false, ""},
      {"/Gold 5", false, ""},
      {" /gold 5", false, ""},
      {"/gold\t5", false, ""},
      {"/teleport 1 2", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Starts with a leftover value to show that the output is cleared when no command is found.
    std::string command = "stale";
    EXPECT_EQ(commands.IsGMCommand(c.message, command), c.isCommand);
    EXPECT_EQ(command, c.command);
  }
}

TEST_F(GMCommandsTest, PartCountsPerCommand) {
  struct Case {
    const char* command;
    size_t valid;
  };
  // The count includes the command word itself: "/give_item Bob Potion 20" has four parts.
  const std::vector<Case> cases = {{"/level", 2},    {"/statpoint", 2}, {"/skillpoint", 2}, {"/gold", 2},
                                   {"/add_item", 3}, {"/give_gold", 3}, {"/give_item", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Trying 0 to 5 shows that one part too few and one too many are both refused.
    for (size_t n = 0; n <= 5; ++n) EXPECT_EQ(commands.IsDataLengthValid(c.command, n), n == c.valid) << n;
  }
  EXPECT_FALSE(commands.IsDataLengthValid("", 2));
  EXPECT_FALSE(commands.IsDataLengthValid("/teleport", 2));
}

TEST_F(GMCommandsTest, RightsNeedAUserLevelAboveZero) {
  // A missing user has no rights, and the call must cope with a null pointer.
  EXPECT_FALSE(commands.CanUseGMCommand(nullptr, "/gold"));
  TestUser user;
  // Covers both ends of the byte range and the step from 0 to 1, where rights begin.
  for (uint8_t level : {0, 1, 2, 255}) {
    user.userLevel = level;
    EXPECT_EQ(commands.CanUseGMCommand(&user, "/gold"), level > 0) << int{level};
    EXPECT_EQ(commands.CanUseGMCommand(&user, "/give_item"), level > 0) << int{level};
  }
}

TEST_F(GMCommandsTest, NumbersAreSigned16BitDecimals) {
  struct Case {
    const char* text;
    std::optional<int16_t> value;
  };
  // Surrounding whitespace, one sign and leading zeros are accepted. Values just outside -32768 to
  // 32767 give no value instead of wrapping, and so do a lone sign, inner spaces, exponents,
  // trailing letters and non-ASCII bytes.
  const std::vector<Case> cases = {
      {"0", 0},
      {"-0", 0},
      {"+12", 12},
      {"007", 7},
      {"32767", 32767},
      {"-32768", -32768},
      {"32768", {}},
      {"-32769", {}},
      {"99999999999", {}},
      {"\t 5 \r", 5},
      {"", {}},
      {"+", {}},
      {"--1", {}},
      {"1 2", {}},
      {"1e3", {}},
      {"12a", {}},
      {"\xEF\xBC\x91", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DefaultGMCommands::ParseNumber(c.text), c.value);
  }
}

// The argument tells whether the player is the first one. HostOnly gives level 1 to that player
// and 0 to the others, while Everyone gives 1 to both. The member form applies the setting's own
// type; the static form takes the type as an argument.
TEST(GmCommandSetting, HostOnlyByDefaultAndGrantsTheFirstPlayerOnly) {
  const GmCommandSetting setting;
  EXPECT_EQ(setting.enableGmCommands, EnableGmCommandType::HostOnly);
  EXPECT_EQ(setting.UserLevelOnSpawn(true), 1);
  EXPECT_EQ(setting.UserLevelOnSpawn(false), 0);
  EXPECT_EQ(GmCommandSetting::UserLevelOnSpawn(EnableGmCommandType::Everyone, true), 1);
  EXPECT_EQ(GmCommandSetting::UserLevelOnSpawn(EnableGmCommandType::Everyone, false), 1);
  EXPECT_EQ(GmCommandSetting::UserLevelOnSpawn(EnableGmCommandType::HostOnly, true), 1);
  EXPECT_EQ(GmCommandSetting::UserLevelOnSpawn(EnableGmCommandType::HostOnly, false), 0);
  // Pins the numbers behind the names, so reordering the enumerators fails here.
  EXPECT_EQ(static_cast<uint8_t>(EnableGmCommandType::Everyone), 0);
  EXPECT_EQ(static_cast<uint8_t>(EnableGmCommandType::HostOnly), 1);
}

TEST_F(GMCommandsTest, GameInstanceDefaultsToTheseCommands) {
  const Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  ASSERT_NE(instance, nullptr);
  // The cast gives null both for a missing command object and for one of another class, so either
  // case fails.
  EXPECT_NE(dynamic_cast<DefaultGMCommands*>(instance->GMCommands()), nullptr);
}

}  // namespace
