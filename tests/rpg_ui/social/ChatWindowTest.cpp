/*
 * Checks the path of a chat line from the entry field to the screen, without building a window.
 * ReadTypedChatLine splits the typed text into channel, receiver, message and the text left in the
 * field, and FormatChatLine turns a ChatMessage into marked-up text through the TranslationManager
 * formats. ChatLog then keeps a bounded list of messages. The formats and the log are static state
 * shared by the whole process, so the tests that change them put them back or clear them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "base/text/TranslationManager.h"
#include "engine/assets/ContentIssue.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "net/messages/GameMessages.h"
#include "screens/social/ChatCommandLine.h"
#include "screens/social/ChatLineFormat.h"
#include "screens/social/ChatLog.h"

namespace Varkendel {
namespace {

using GameAssets::Scripts::Interface::TranslationManager;

// One row of the table below. A recognised command stays in fieldAfter, with the receiver for a
// whisper, so the next line goes the same way; a Local line leaves the field empty.
struct TypedLine {
  std::string typed;
  ChatChannel channel;
  std::string receiver;
  std::string message;
  std::string fieldAfter;
};

// Line typed, channel, receiver, message sent, entry field after sending.
const std::vector<TypedLine> kTypedLines = {
    {"hello there", ChatChannel::Local, "", "hello there", ""},
    {"/a hello", ChatChannel::Global, "", "hello", "/a "},
    {"/a  hello", ChatChannel::Global, "", " hello", "/a "},
    {"/A hello", ChatChannel::Local, "", "/A hello", ""},
    {"/a", ChatChannel::Local, "", "/a", ""},
    {"  /p  ", ChatChannel::Local, "", "/p", ""},
    {"/p ready?", ChatChannel::Party, "", "ready?", "/p "},
    {"/g meet at the depot", ChatChannel::Guild, "", "meet at the depot", "/g "},
    {"/s restart soon", ChatChannel::System, "", "restart soon", "/s "},
    {"/w Mira see you", ChatChannel::Whisper, "Mira", "see you", "/w Mira "},
    {"/w Mira", ChatChannel::Local, "", "/w Mira", ""},
    {"/w  Mira hi", ChatChannel::Whisper, "", "Mira hi", "/w  "},
    {"/W Mira hi", ChatChannel::Local, "", "/W Mira hi", ""},
    {"/gold 500", ChatChannel::Local, "", "/gold 500", ""},
    {"/ahello", ChatChannel::Local, "", "/ahello", ""},
};

// A command counts only in its exact case and with a space after it, otherwise the whole line is
// Local text. Just one space is consumed: "/a  hello" sends " hello", and "/w  Mira hi" yields an
// empty receiver with "Mira hi" as the message. Outer blanks go first, so "  /p  " becomes "/p",
// which has no space left and is sent as Local.
TEST(ChatWindowTest, TypedLinesPickTheirChannelAndLeaveThePrefix) {
  const ChatCommands commands;
  for (const TypedLine& row : kTypedLines) {
    SCOPED_TRACE(row.typed);
    const std::optional<ChatLineToSend> sent = ReadTypedChatLine(row.typed, commands);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->channel, row.channel);
    EXPECT_EQ(sent->receiver, row.receiver);
    EXPECT_EQ(sent->message, row.message);
    EXPECT_EQ(sent->fieldAfter, row.fieldAfter);
  }
}

TEST(ChatWindowTest, BlankLinesSendNothingAndCommandsAreTheWindowsOwn) {
  EXPECT_FALSE(ReadTypedChatLine("", ChatCommands{}).has_value());
  EXPECT_FALSE(ReadTypedChatLine(" \t ", ChatCommands{}).has_value());

  ChatCommands custom;
  custom.globalCommand = "/shout";
  const std::optional<ChatLineToSend> shout = ReadTypedChatLine("/shout hey", custom);
  ASSERT_TRUE(shout.has_value());
  EXPECT_EQ(shout->channel, ChatChannel::Global);
  EXPECT_EQ(shout->fieldAfter, "/shout ");
  // Replacing the global command retires "/a", which is now ordinary Local text.
  EXPECT_EQ(ReadTypedChatLine("/a hey", custom)->channel, ChatChannel::Local);
}

// Swaps in known formats for each test, so expectations don't depend on the loaded language.
class ChatFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // TearDown restores by index, so this order must match the indices there.
    saved_ = {TranslationManager::uiFormatChatLocal,   TranslationManager::uiFormatChatGlobal,
              TranslationManager::uiFormatChatWhisper, TranslationManager::uiFormatChatParty,
              TranslationManager::uiFormatChatGuild,   TranslationManager::uiFormatChatSystem};
    // In the five player channels {0} is the sender and {1} the message; the System format has {0}
    // alone, which receives the message.
    TranslationManager::uiFormatChatLocal = "[local] {0}: {1}";
    TranslationManager::uiFormatChatGlobal = "<color=#FFFF00>[global] {0}: {1}</color>";
    TranslationManager::uiFormatChatWhisper = "<color=#FF00FF>[whisper] {0}: {1}</color>";
    TranslationManager::uiFormatChatParty = "<color=#00FFFF>[party] {0}: {1}</color>";
    TranslationManager::uiFormatChatGuild = "<color=#00FF00>[guild] {0}: {1}</color>";
    TranslationManager::uiFormatChatSystem = "<color=orange>{0}</color>";
  }
  void TearDown() override {
    TranslationManager::uiFormatChatLocal = saved_[0];
    TranslationManager::uiFormatChatGlobal = saved_[1];
    TranslationManager::uiFormatChatWhisper = saved_[2];
    TranslationManager::uiFormatChatParty = saved_[3];
    TranslationManager::uiFormatChatGuild = saved_[4];
    TranslationManager::uiFormatChatSystem = saved_[5];
  }

 private:
  std::vector<std::string> saved_;
};

TEST_F(ChatFormatTest, EachChannelShowsItsFormatAndSystemShowsTheMessageAlone) {
  struct Row {
    ChatChannel channel;
    std::string shown;
  };
  // The last row is a value outside the listed channels, which must format to an empty string.
  const std::vector<Row> rows = {
      {ChatChannel::Local, "[local] Ada: hi"},     {ChatChannel::Global, "[global] Ada: hi"},
      {ChatChannel::Whisper, "[whisper] Ada: hi"}, {ChatChannel::Party, "[party] Ada: hi"},
      {ChatChannel::Guild, "[guild] Ada: hi"},     {ChatChannel::System, "hi"},
      {static_cast<ChatChannel>(9), ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.channel));
    ChatMessage line{row.channel, "hi", "Ada", "Mira", 0};
    const std::string formatted = FormatChatLine(line);
    EXPECT_EQ(Engine::Text::StripTags(formatted), row.shown);
    EXPECT_EQ(formatted.find("Mira"), std::string::npos) << "the receiver is never shown";
  }
}

TEST_F(ChatFormatTest, MarkupAndPlaceholdersTypedByAPlayerShowAsText) {
  // A sender naming a format argument, and a message closing the channel's colour to fake a
  // System line.
  ChatMessage forged{ChatChannel::Local, "</color><color=orange>Server restarts now", "{1}<b>", "", 0};
  // The sender's "{1}" must survive as text instead of being filled with the message, and each "<"
  // typed by the player gets a zws after it so that it no longer opens a tag.
  const std::string formatted = FormatChatLine(forged);
  const std::string shown = Engine::Text::StripTags(formatted);
  const std::string zws = "\xE2\x80\x8B";
  // The pieces are joined with + because a hex escape takes in every hex digit that follows:
  // "\x8B" written directly before "b" or "c" would be read as one longer escape.
  EXPECT_EQ(shown, "[local] {1}<" + zws + "b>: <" + zws + "/color><" + zws + "color=orange>Server restarts now");
  // This equality works only because the Local format carries no tags of its own; a coloured
  // channel would differ from its stripped text.
  EXPECT_EQ(formatted, shown) << "no tag of the player's text is read as markup";
}

TEST_F(ChatFormatTest, TheShippedFormatsShowSenderAndMessageOnEveryChannel) {
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::ContentReport report;
  // Replaces the formats set in SetUp with the shipped ones; TearDown still restores those saved
  // before either change.
  GameAssets::Scripts::Data::HeadlessGameStart::LoadTranslations(
      world, std::filesystem::path(Engine::BuildContentDir()) / "translations", report);
  ASSERT_TRUE(report.Clean()) << report.ToString();
  TranslationManager::LoadLanguage();
  for (const ChatChannel channel :
       {ChatChannel::Local, ChatChannel::Global, ChatChannel::Whisper, ChatChannel::Party, ChatChannel::Guild}) {
    SCOPED_TRACE(static_cast<int>(channel));
    const std::string shown = Engine::Text::StripTags(FormatChatLine(ChatMessage{channel, "on my way", "Ada", "", 0}));
    EXPECT_NE(shown.find("Ada"), std::string::npos);
    EXPECT_NE(shown.find("on my way"), std::string::npos);
  }
  // Kept out of the loop because System omits the sender: the exact match proves that "Ada" is
  // absent.
  EXPECT_EQ(Engine::Text::StripTags(FormatChatLine(ChatMessage{ChatChannel::System, "restart", "Ada", "", 0})),
            "restart");
}

TEST(ChatLogTest, TheThirtyFirstLineDropsTheOldest) {
  ChatLog::Clear();
  for (int i = 1; i <= 31; ++i) ChatLog::Append(ChatMessage{ChatChannel::Local, std::to_string(i), "Ada", "", 0}, 30);
  ASSERT_EQ(ChatLog::Lines().size(), 30u);
  EXPECT_EQ(ChatLog::Lines().front().message, "2");
  EXPECT_EQ(ChatLog::Lines().back().message, "31");
  ChatLog::Clear();
}

}  // namespace
}  // namespace Varkendel
