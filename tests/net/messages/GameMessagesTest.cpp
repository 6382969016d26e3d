/*
 * Fixes the exact bytes of the game's network messages and checks how their readers treat damaged
 * input. Frames builds one table of named cases, each holding a record's writer, a function that
 * reads a payload and writes it again, and the expected bytes. One test writes each case, compares
 * the bytes and sends the payload through the reader and back, and another cuts or lengthens the
 * same payloads. The last test feeds hand-made payloads whose counts promise more than the bytes
 * hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "net/messages/GameMessages.h"
#include "net/messages/MsgTypes.h"
#include "support/WireBytes.h"

namespace Varkendel {
namespace {

using TestSupport::WireBytes::Bytes;
using TestSupport::WireBytes::Cat;
using TestSupport::WireBytes::I16;
using TestSupport::WireBytes::I32;
using TestSupport::WireBytes::Of;
using TestSupport::WireBytes::Text;
using Type = GameMessage::Type;

// One frame of the table: the id, how the record writes it, and how a payload is read back
// whole and written again.
struct Frame {
  std::string name;
  // Written ahead of the record by the test, since a record's Serialize does not write its own id.
  uint16_t id;
  std::function<void(Engine::NetWriter&)> write;
  // Takes the payload without the message id. It returns bytes instead of a record, so messages of
  // different types fit one table and need no comparison operators.
  std::function<Bytes(std::span<const uint8_t>)> reread;
  // The whole frame including the id, unlike what reread takes and returns.
  Bytes expected;
};

// Hides the record type behind two functions. The writer keeps its own copy of the record, since
// the parameter is gone once the frame is returned. The type has to come from here, not from the
// id, because a request and its response can share an id, as the cash shop messages do.
template <class T>
Frame Make(std::string name, uint16_t id, T record, Bytes expected) {
  return Frame{std::move(name), id, [record](Engine::NetWriter& w) { record.Serialize(w); },
               [](std::span<const uint8_t> payload) {
                 Engine::NetReader r(payload);
                 // Reads the record and insists that the payload is used up, so leftover bytes are
                 // an error as well as missing ones.
                 const T read = ReadWholeMessage<T>(r);
                 Engine::NetWriter w;
                 read.Serialize(w);
                 return Of(w);
               },
               std::move(expected)};
}

// The channel id can be set for any channel, but only party and guild chat send it. The whisper
// case passes 5 and expects no trace of it.
ChatMessage Chat(ChatChannel channel, std::string message, std::string sender, int32_t channelId) {
  ChatMessage m;
  m.channel = channel;
  m.message = std::move(message);
  m.sender = std::move(sender);
  m.channelId = channelId;
  return m;
}

// Fills the two acknowledgement fields that requests and responses have in common. On the wire
// they follow the message id as four bytes of ack id and one byte of code.
template <class T>
T Ack(T record, uint32_t ackId, Engine::AckResponseCode code) {
  record.ackId = ackId;
  record.responseCode = code;
  return record;
}

// Sets the same full data whatever the type, so the expected bytes show which fields a type sends.
// Remove sends the two ids, Clear only the group id, and the four health and mana values follow
// only when the online flag is 1.
UpdateSocialMemberMessage MemberUpdate(UpdateSocialMemberMessage::UpdateType type, bool online) {
  UpdateSocialMemberMessage m;
  m.type = type;
  m.id = 7;
  m.isOnline = online;
  m.data.id = "c1";
  m.data.characterName = "Ann";
  m.data.dataId = 11;
  m.data.level = 3;
  m.data.currentHp = 40;
  m.data.maxHp = 50;
  m.data.currentMp = 10;
  m.data.maxMp = 20;
  return m;
}

// Fills each field for each type, so that a field written for the wrong type would appear as extra
// bytes. Terminate, for example, must send nothing beyond the type and the party id.
UpdatePartyMessage PartyUpdate(UpdatePartyMessage::UpdateType type) {
  UpdatePartyMessage m;
  m.type = type;
  m.id = 4;
  m.shareExp = true;
  m.shareItem = false;
  m.characterId = "c1";
  return m;
}

// Takes a raw number instead of the enum so that the table can also pass 12, a type the message
// does not know. That one is written as the type and guild id alone.
UpdateGuildMessage GuildUpdate(uint8_t type) {
  UpdateGuildMessage m;
  m.type = static_cast<UpdateGuildMessage::UpdateType>(type);
  m.id = 6;
  m.guildName = "Gn";
  m.guildMessage = "Hi";
  m.characterId = "c1";
  m.guildRole = 2;
  m.roleName = "R";
  m.canInvite = true;
  m.canKick = false;
  m.shareExpPercentage = 9;
  m.level = 3;
  m.exp = 300;
  m.skillPoint = 2;
  m.gold = 77;
  m.dataId = 1234;
  return m;
}

std::vector<Frame> Frames() {
  using Code = Engine::AckResponseCode;
  using MemberType = UpdateSocialMemberMessage::UpdateType;
  using PartyType = UpdatePartyMessage::UpdateType;
  ResponseCashShopInfoMessage info;
  info.error = ResponseCashShopInfoMessage::Error::None;
  info.cash = 50;
  info.cashShopItemIds = {1, 2};
  ResponseCashShopInfoMessage infoRefused;
  infoRefused.error = ResponseCashShopInfoMessage::Error::NotAvailable;
  infoRefused.cash = 99;  // not sent with an error
  ResponseCashShopBuyMessage bought;
  bought.dataId = 9;
  bought.cash = 41;
  // The item and cash fields stay at their defaults, because a refused purchase sends only the
  // error after the acknowledgement.
  ResponseCashShopBuyMessage poor;
  poor.error = ResponseCashShopBuyMessage::Error::NotEnoughCash;
  RequestCashShopBuyMessage buy;
  buy.dataId = 9;
  UpdateSocialMembersMessage found;
  // Only the character data is taken from the update, so the online flag set there does not reach
  // the list.
  found.members.push_back(MemberUpdate(MemberType::Add, true).data);
  // A member as it stands in a list: the stats are present and there is no online flag. The head
  // below is for single updates, so it begins with the group id and stops where the flag goes.
  const Bytes ann = Cat({Text("c1"), Text("Ann"), I32(11), I16(3), I32(40), I32(50), I32(10), I32(20)});
  const Bytes memberHead = Cat({I32(7), Text("c1"), Text("Ann"), I32(11), I16(3)});

  // The expected bytes are spelled out by hand, with one byte for the id and numbers in
  // little-endian order, so ack id 0x01020304 becomes 4, 3, 2, 1. Text is preceded by its length
  // in bytes: the whisper's sender has four letters but counts 5, as its second letter takes two
  // bytes in UTF-8.
  return {
      Make("notice", MsgTypes::GameMessage, GameMessageRecord{Type::CannotAccessStorage}, {99, 60}),
      Make("local chat, empty texts", MsgTypes::Chat, ChatMessage{}, Cat({{101, 0}, I32(0), I32(0), I32(0)})),
      Make("party chat carries its id", MsgTypes::Chat, Chat(ChatChannel::Party, "", "", 5),
           Cat({{101, 3}, I32(0), I32(0), I32(0), I32(5)})),
      Make("guild chat", MsgTypes::Chat, Chat(ChatChannel::Guild, "yo", "Ann", 8),
           Cat({{101, 4}, Text("yo"), Text("Ann"), I32(0), I32(8)})),
      Make("whisper counts UTF-8 bytes", MsgTypes::Chat, Chat(ChatChannel::Whisper, "", "J\xC3\xBCri", 5),
           Cat({{101, 2}, I32(0), {5, 0, 0, 0, 'J', 0xC3, 0xBC, 'r', 'i'}, I32(0)})),
      Make("cash shop info request", MsgTypes::CashShopInfo, Ack(RequestCashShopInfoMessage{}, 7, Code::Default),
           Cat({{102}, I32(7), {0}})),
      Make("cash shop buy request", MsgTypes::CashShopBuy, Ack(buy, 7, Code::Default),
           Cat({{103}, I32(7), {0}, I32(9)})),
      Make("cash shop info", MsgTypes::CashShopInfo, Ack(info, 8, Code::Success),
           Cat({{102}, I32(8), {1, 0}, I32(50), I32(2), I32(1), I32(2)})),
      Make("cash shop info refused", MsgTypes::CashShopInfo, Ack(infoRefused, 8, Code::Error),
           Cat({{102}, I32(8), {3, 1}})),
      Make("bought", MsgTypes::CashShopBuy, Ack(bought, 9, Code::Success),
           Cat({{103}, I32(9), {1, 0}, I32(9), I32(41)})),
      Make("not enough cash", MsgTypes::CashShopBuy, Ack(poor, 0x01020304, Code::Error), {103, 4, 3, 2, 1, 3, 4}),
      Make("party member added, online", MsgTypes::UpdatePartyMember, MemberUpdate(MemberType::Add, true),
           Cat({{106, 0}, memberHead, {1}, I32(40), I32(50), I32(10), I32(20)})),
      Make("guild member updated, offline", MsgTypes::UpdateGuildMember, MemberUpdate(MemberType::Update, false),
           Cat({{108, 1}, memberHead, {0}})),
      Make("member removed", MsgTypes::UpdatePartyMember, MemberUpdate(MemberType::Remove, true),
           Cat({{106, 2}, I32(7), Text("c1")})),
      Make("members cleared", MsgTypes::UpdateGuildMember, MemberUpdate(MemberType::Clear, true),
           Cat({{108, 3}, I32(7)})),
      Make("unknown member update", MsgTypes::UpdatePartyMember, MemberUpdate(static_cast<MemberType>(9), true),
           Cat({{106, 9}, I32(7), Text("c1")})),
      Make("party created", MsgTypes::UpdateParty, PartyUpdate(PartyType::Create),
           Cat({{107, 0}, I32(4), {1, 0}, Text("c1")})),
      Make("party leader", MsgTypes::UpdateParty, PartyUpdate(PartyType::ChangeLeader),
           Cat({{107, 1}, I32(4), Text("c1")})),
      Make("party setting", MsgTypes::UpdateParty, PartyUpdate(PartyType::Setting), Cat({{107, 2}, I32(4), {1, 0}})),
      Make("party terminated", MsgTypes::UpdateParty, PartyUpdate(PartyType::Terminate), Cat({{107, 3}, I32(4)})),
      Make("guild created: name before leader", MsgTypes::UpdateGuild, GuildUpdate(0),
           Cat({{109, 0}, I32(6), Text("Gn"), Text("c1")})),
      Make("guild leader", MsgTypes::UpdateGuild, GuildUpdate(1), Cat({{109, 1}, I32(6), Text("c1")})),
      Make("guild message", MsgTypes::UpdateGuild, GuildUpdate(2), Cat({{109, 2}, I32(6), Text("Hi")})),
      Make("guild role", MsgTypes::UpdateGuild, GuildUpdate(3), Cat({{109, 3}, I32(6), {2}, Text("R"), {1, 0, 9}})),
      Make("guild member role", MsgTypes::UpdateGuild, GuildUpdate(4), Cat({{109, 4}, I32(6), Text("c1"), {2}})),
      Make("guild skill level", MsgTypes::UpdateGuild, GuildUpdate(5), Cat({{109, 5}, I32(6), I32(1234), I16(3)})),
      Make("guild level", MsgTypes::UpdateGuild, GuildUpdate(6), Cat({{109, 6}, I32(6), I16(3), I32(300), I16(2)})),
      Make("guild terminated", MsgTypes::UpdateGuild, GuildUpdate(7), Cat({{109, 7}, I32(6)})),
      Make("guild gold", MsgTypes::UpdateGuild, GuildUpdate(8), Cat({{109, 8}, I32(6), I32(77)})),
      Make("guild storage", MsgTypes::UpdateGuild, GuildUpdate(9), Cat({{109, 9}, I32(6)})),
      Make("unknown guild update", MsgTypes::UpdateGuild, GuildUpdate(12), Cat({{109, 12}, I32(6)})),
      Make("map", MsgTypes::UpdateMapInfo, UpdateMapInfoMessage{"Town"}, Cat({{110}, Text("Town")})),
      Make("found characters", MsgTypes::UpdateFoundCharacters, found, Cat({{111}, I32(0), I32(1), ann})),
      Make("no friends", MsgTypes::UpdateFriends, UpdateSocialMembersMessage{}, Cat({{112}, I32(0), I32(0)})),
      Make("online character", MsgTypes::NotifyOnlineCharacter, NotifyOnlineCharacterMessage{"c1"},
           Cat({{113}, Text("c1")})),
      Make("exp", MsgTypes::NotifyRewardExp, NotifyRewardAmountMessage{300}, Cat({{114}, I32(300)})),
      Make("gold", MsgTypes::NotifyRewardGold, NotifyRewardAmountMessage{-2}, Cat({{115}, I32(-2)})),
      Make("item", MsgTypes::NotifyRewardItem, NotifyRewardItemMessage{21, 4}, Cat({{116}, I32(21), I16(4)})),
  };
}

TEST(GameMessages, EveryFrameHasItsBytesAndRoundTrips) {
  for (const Frame& f : Frames()) {
    SCOPED_TRACE(f.name);
    Engine::NetWriter w;
    w.WritePackedUInt(f.id);
    f.write(w);
    const Bytes frame = Of(w);
    EXPECT_EQ(frame, f.expected);
    // Must stop the case here, because the next line subtracts 1 from the size, which would wrap
    // round for an empty frame.
    ASSERT_FALSE(frame.empty());
    // Skips the message id. One byte is enough because the ids in the table each pack into a
    // single byte; an id that packed into more would need a larger offset.
    const std::span<const uint8_t> payload(frame.data() + 1, frame.size() - 1);
    // Compares bytes after reading and writing again. A field that is not sent, such as the cash
    // amount of a refused request, therefore cannot cause a false mismatch.
    EXPECT_EQ(f.reread(payload), Bytes(payload.begin(), payload.end()));
  }
}

TEST(GameMessages, TruncatedAndOverLongPayloadsFail) {
  for (const Frame& f : Frames()) {
    SCOPED_TRACE(f.name);
    // Taken from the hand-written bytes and not from the writer, so this test does not depend on
    // the writer being right.
    const Bytes payload(f.expected.begin() + 1, f.expected.end());
    // Tries each shorter length, starting with no bytes at all. The terminated party has a payload
    // of 5 bytes, one for the type and four for the id, so lengths 0 to 4 must each fail.
    for (size_t length = 0; length < payload.size(); ++length)
      EXPECT_THROW(f.reread(std::span<const uint8_t>(payload.data(), length)), Engine::DecodeError) << length;
    Bytes longer = payload;
    // A single zero byte is enough to be refused, even though it could pass for padding or for the
    // start of another field.
    longer.push_back(0);
    EXPECT_THROW(f.reread(longer), Engine::DecodeError);
  }
}

// The exception type matters: a reader that reserved memory for the claimed count first could fail
// with an allocation error instead, and EXPECT_THROW would not accept that as a DecodeError.
TEST(GameMessages, CountsAreCheckedBeforeAnythingIsAllocated) {
  struct Case {
    const char* name;
    std::function<void(Engine::NetReader&)> read;
    Bytes payload;
  };
  // The record is thrown away, since these payloads must fail before there is one to look at.
  const auto members = [](Engine::NetReader& r) { ReadWholeMessage<UpdateSocialMembersMessage>(r); };
  // Each payload is valid up to its count and then ends. The item case has a good acknowledgement,
  // no error and a cash amount of 0, then claims 1000000 items with no bytes behind them.
  const Case cases[] = {
      {"negative member count", members, Cat({I32(0), I32(-1)})},
      {"member count past the bytes", members, Cat({I32(0), I32(0x7FFFFFFF)})},
      {"item count past the bytes", [](Engine::NetReader& r) { ReadWholeMessage<ResponseCashShopInfoMessage>(r); },
       Cat({I32(1), {1, 0}, I32(0), I32(1000000)})},
      {"string count past the bytes", [](Engine::NetReader& r) { ReadWholeMessage<UpdateMapInfoMessage>(r); },
       Cat({I32(0x7FFFFFFF)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::NetReader r(c.payload);
    EXPECT_THROW(c.read(r), Engine::DecodeError);
  }
  // A string count of 0 or less is the empty text.
  const Bytes negative = I32(-5);
  Engine::NetReader r(negative);
  // The four count bytes are the whole payload, so nothing is left over and the read succeeds. A
  // negative member count, by contrast, is refused in the cases above.
  EXPECT_EQ(ReadWholeMessage<UpdateMapInfoMessage>(r).mapId, "");
}

}  // namespace
}  // namespace Varkendel
