/*
 * Pins the byte layout of the MMO network messages and checks that readers refuse malformed input.
 * Most tests fill messages, pair each with bytes put together by hand in a Row, and let ExpectRows
 * compare the writer's output and then a read-and-write-again pass against those bytes. The
 * character tests also read whole characters back and look at their fields, since their bytes are
 * not spelled out here. The last tests feed damaged, oversized or odd bytes straight to
 * Deserialize and expect either a DecodeError or a defined result. Changing a field's order, width
 * or condition in a message breaks the matching row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/core/World.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "mmo/messages/MmoAppServerMessages.h"
#include "mmo/messages/MmoCharacterMessages.h"
#include "mmo/messages/MmoChatTicketMessages.h"
#include "mmo/messages/MmoMapPlayerMessages.h"
#include "mmo/messages/MmoRelayMessages.h"
#include "mmo/messages/MmoUserMessages.h"
#include "support/WireBytes.h"

namespace Varkendel::MMO {
namespace {

using TestSupport::WireBytes::Bytes;
using TestSupport::WireBytes::Cat;
using TestSupport::WireBytes::F32;
using TestSupport::WireBytes::I16;
using TestSupport::WireBytes::I32;
using TestSupport::WireBytes::Of;
using TestSupport::WireBytes::Text;

// The acknowledgement header: ack id 7 and the response code.
Bytes Head(uint8_t code) { return Cat({I32(7), {code}}); }

// Goes through the public Serialize, so a message with an acknowledgement header is written with
// it, and one without, such as MMOWarpMessage, starts at its first field.
template <class T>
Bytes Write(const T& message) {
  Engine::NetWriter w;
  message.Serialize(w);
  return Of(w);
}

// Reads the bytes whole into a fresh message of T and writes it again.
template <class T>
Bytes Reread(const Bytes& bytes) {
  Engine::NetReader r(bytes);
  T read;
  read.Deserialize(r);
  // Requires the read to have used up the input. A reader that leaves a trailing field behind is
  // caught here as well as by the comparison of the rewritten bytes.
  r.ExpectEnd();
  return Write(read);
}

// One message's check with its type erased: the bytes are already written and reread remembers
// which T to read, so messages of different types fit in one vector.
struct Row {
  std::string name;
  Bytes written;
  Bytes expected;
  std::function<Bytes(const Bytes&)> reread;
};

// Serializes the message at once, so the caller may change the same object afterwards and make
// another row from it. The lambda captures nothing; T alone tells it which message to read.
template <class T>
Row Make(std::string name, const T& message, Bytes expected) {
  return Row{std::move(name), Write(message), std::move(expected), [](const Bytes& b) { return Reread<T>(b); }};
}

// Takes the message by value, so the caller's object keeps its own header. The id 7 must match the
// one in Head. The rows show the codes on the wire: Default is 0, Success is 1 and Error is 3.
template <class T>
T Acked(T message, Engine::AckResponseCode code = Engine::AckResponseCode::Success) {
  message.ackId = 7;
  message.responseCode = code;
  return message;
}

void ExpectRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    // Compared with hand-built bytes first, because a writer and a reader that share the same
    // mistake, such as two swapped fields, would still agree with each other. EXPECT lets the
    // remaining rows run after a failure, and the name tells which one failed.
    EXPECT_EQ(row.written, row.expected) << row.name;
    EXPECT_EQ(row.reread(row.written), row.expected) << row.name;
  }
}

// Texts left unset are written as a count of zero, so an empty token or e-mail-like trailing text
// appears as I32(0). Answers carry their error as one byte after the header: AlreadyLogin is {2},
// and the number 200, which has no named value here, must survive the read and come out as {200}.
TEST(MmoMessages, AccountMessagesWriteTheirFieldsInOrderAndReadBack) {
  RequestUserLoginMessage login;
  login.username = "ann";
  login.password = "pw";
  ResponseUserLoginMessage loginAnswer;
  loginAnswer.error = ResponseUserLoginMessage::Error::AlreadyLogin;
  loginAnswer.userId = "u1";
  RequestUserRegisterMessage reg;
  reg.username = "bo";
  ResponseUserRegisterMessage regAnswer;
  regAnswer.error = static_cast<ResponseUserRegisterMessage::Error>(200);  // carried unchanged
  RequestValidateAccessTokenMessage validate;
  validate.userId = "u1";
  validate.accessToken = "t";
  ResponseValidateAccessTokenMessage validateAnswer;
  validateAnswer.error = ResponseValidateAccessTokenMessage::Error::InvalidAccessToken;
  const auto error = Engine::AckResponseCode::Error;
  ExpectRows({
      Make("login", Acked(login, Engine::AckResponseCode::Default), Cat({Head(0), Text("ann"), Text("pw")})),
      Make("login answer", Acked(loginAnswer, error), Cat({Head(3), {2}, Text("u1"), I32(0)})),
      Make("register", Acked(reg, Engine::AckResponseCode::Default), Cat({Head(0), Text("bo"), I32(0)})),
      Make("register answer", Acked(regAnswer, error), Cat({Head(3), {200}})),
      Make("logout", Acked(RequestUserLogoutMessage{}, Engine::AckResponseCode::Default), Head(0)),
      Make("logout answer", Acked(ResponseUserLogoutMessage{}), Head(1)),
      Make("validate", Acked(validate, Engine::AckResponseCode::Default), Cat({Head(0), Text("u1"), Text("t")})),
      Make("validate answer", Acked(validateAnswer, error), Cat({Head(3), {1}, I32(0), I32(0)})),
  });
}

// The extra bytes of a create request come last and have no count of their own: {9, 8} follows the
// faction directly, and an empty extra adds nothing. The reader therefore has to take whatever is
// left, which is why no field can follow them.
TEST(MmoMessages, CharacterMessagesWriteTheirFieldsInOrderAndReadBack) {
  RequestCreateCharacterMessage create;
  create.characterName = "Hero";
  create.entityId = 3;
  create.dataId = -4;
  create.factionId = 5;
  // Copied before extra is set, so the two rows differ only in the trailing bytes.
  RequestCreateCharacterMessage createExtra = create;
  createExtra.extra = {9, 8};
  ResponseCreateCharacterMessage createAnswer;
  createAnswer.error = ResponseCreateCharacterMessage::Error::CharacterNameAlreadyExisted;
  RequestDeleteCharacterMessage del;
  del.characterId = "c1";
  RequestSelectCharacterMessage select;
  select.characterId = "c2";
  ResponseSelectCharacterMessage selectAnswer;
  selectAnswer.sceneName = "Meadow";
  selectAnswer.networkAddress = "::1";
  selectAnswer.networkPort = 8001;
  ResponseSelectCharacterMessage notReady;
  // A refused selection still writes its other fields, here two empty texts and port 0, unlike the
  // chat ticket answers, which stop after the error.
  notReady.error = ResponseSelectCharacterMessage::Error::MapNotReady;
  const auto request = Engine::AckResponseCode::Default;
  ExpectRows({
      Make("list", Acked(RequestCharactersMessage{}, request), Head(0)),
      Make("empty list", Acked(ResponseCharactersMessage{}), Cat({Head(1), {0}, I32(0)})),
      Make("create", Acked(create, request), Cat({Head(0), Text("Hero"), I32(3), I32(-4), I32(5)})),
      Make("create with extra", Acked(createExtra, request),
           Cat({Head(0), Text("Hero"), I32(3), I32(-4), I32(5), {9, 8}})),
      Make("create answer", Acked(createAnswer, Engine::AckResponseCode::Error), Cat({Head(3), {5}})),
      Make("delete", Acked(del, request), Cat({Head(0), Text("c1")})),
      Make("delete answer", Acked(ResponseDeleteCharacterMessage{}), Cat({Head(1), {0}})),
      Make("select", Acked(select, request), Cat({Head(0), Text("c2")})),
      Make("select answer", Acked(selectAnswer), Cat({Head(1), {0}, Text("Meadow"), Text("::1"), I32(8001)})),
      Make("map not ready", Acked(notReady, Engine::AckResponseCode::Error),
           Cat({Head(3), {4}, I32(0), I32(0), I32(0)})),
  });
}

TEST(MmoMessages, CharacterListCarriesWholeCharactersAndSkipsEmptySlots) {
  Engine::World world;
  Engine::World::Scope scope(world);
  ResponseCharactersMessage answer;
  auto hero = std::make_shared<PlayerCharacterData>();
  hero->SetId("c1");
  hero->SetCharacterName("Hero");
  auto second = std::make_shared<PlayerCharacterData>();
  second->SetId("c2");
  second->SetCharacterName("Bo");
  // The null slot must be neither written nor counted: three slots go in and the count on the wire
  // is 2. A count of 3 would make the reader look for a character that is not there.
  answer.characters = {hero, nullptr, second};
  Engine::NetWriter w;
  answer.Serialize(w);
  const Bytes bytes = Of(w);
  // The header takes bytes 0 to 4 (four for the ack id, one for the code), so 5 to 9 hold the
  // error byte and the 32-bit count.
  EXPECT_EQ(Bytes(bytes.begin() + 5, bytes.begin() + 10), Cat({{0}, I32(2)}));

  Engine::NetReader r(bytes);
  ResponseCharactersMessage read;
  read.Deserialize(r);
  EXPECT_TRUE(r.AtEnd());
  // ASSERT rather than EXPECT, since the lines below index the list and must not run when it is
  // shorter.
  ASSERT_EQ(read.characters.size(), 2u);
  EXPECT_EQ(read.characters[0]->Id(), "c1");
  EXPECT_EQ(read.characters[1]->CharacterName(), "Bo");
}

// An absent character is a single {0} byte, so a refused check is error, no character, no warp
// arrival: {3}, {0}, {0}. The rows cover the forms without a character; the forms with one are
// checked by reading them back below.
TEST(MmoMessages, MapPlayerMessagesCarryTheIdentityAndTheWholeCharacter) {
  Engine::World world;
  Engine::World::Scope scope(world);
  RequestValidateMapPlayerMessage check;
  check.userId = "u1";
  check.accessToken = "tok";
  check.characterId = "c1";
  check.mapId = "Meadow";
  ResponseValidateMapPlayerMessage refused;
  refused.error = ResponseValidateMapPlayerMessage::Error::NotSelectedForThisMap;
  ResponseValidateMapPlayerMessage warpedIn;
  warpedIn.warpArrival = true;
  ResponseSaveMapCharacterMessage saveRefused;
  saveRefused.error = ResponseSaveMapCharacterMessage::Error::NotConfirmedHere;
  RequestWarpMapCharacterMessage warp;
  warp.mapName = "Highlands";
  warp.position = {1, 2, 3};
  warp.overrideRotation = true;
  warp.rotation = {0, 90, 0};
  ResponseWarpMapCharacterMessage warpRefused;
  warpRefused.error = ResponseWarpMapCharacterMessage::Error::MapNotServed;
  ResponseWarpMapCharacterMessage warpGoes;
  warpGoes.networkAddress = "127.0.0.1";
  warpGoes.networkPort = 8001;
  const auto request = Engine::AckResponseCode::Default;
  const auto error = Engine::AckResponseCode::Error;
  ExpectRows({
      Make("check", Acked(check, request), Cat({Head(0), Text("u1"), Text("tok"), Text("c1"), Text("Meadow")})),
      Make("refused check", Acked(refused, error), Cat({Head(3), {3}, {0}, {0}})),
      Make("arrival by a warp", Acked(warpedIn), Cat({Head(1), {0}, {0}, {1}})),
      Make("save without a character", Acked(RequestSaveMapCharacterMessage{}, request), Cat({Head(0), {0}})),
      Make("save refused", Acked(saveRefused, error), Cat({Head(3), {1}})),
      Make("warp without a character", Acked(warp, request),
           Cat({Head(0), Text("Highlands"), F32(1), F32(2), F32(3), {1}, F32(0), F32(90), F32(0), {0}})),
      Make("warp refused", Acked(warpRefused, error), Cat({Head(3), {2}, Text(""), I32(0)})),
      Make("warp answered", Acked(warpGoes), Cat({Head(1), {0}, Text("127.0.0.1"), I32(8001)})),
  });

  // The confirmed character and the save travel whole and read back.
  auto hero = std::make_shared<PlayerCharacterData>();
  hero->SetId("c1");
  hero->SetCharacterName("Hero");
  hero->SetLevel(7);
  ResponseValidateMapPlayerMessage confirmed;
  confirmed.character = hero;
  RequestSaveMapCharacterMessage save;
  save.character = hero;
  // Returns nothing because gtest's ASSERT macros need a void function. A null character ends this
  // lambda before it is dereferenced, but not the test around it.
  const auto expectHero = [](const std::shared_ptr<PlayerCharacterData>& read) {
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Id(), "c1");
    EXPECT_EQ(read->CharacterName(), "Hero");
    EXPECT_EQ(read->Level(), 7);
  };
  // Read whole, to the last byte.
  const auto readBack = [](const auto& written) {
    const Bytes bytes = Write(written);
    Engine::NetReader r(bytes);
    // The parameter is a const reference, so decay strips both to get a fresh, writable message of
    // the same type.
    std::decay_t<decltype(written)> read;
    read.Deserialize(r);
    EXPECT_TRUE(r.AtEnd());
    return read.character;
  };
  expectHero(readBack(confirmed));
  expectHero(readBack(save));

  // Cut short anywhere, or with a text over its cap, they fail as decode errors and keep nothing.
  const Bytes whole = Write(confirmed);
  // Starts at 5, just past the header, and steps by 3, so the cuts fall inside many different
  // fields. Each part is shorter than the whole, so each read has to throw, and the character must
  // still be null afterwards, even where the cut comes late in its data.
  for (size_t cut = 5; cut < whole.size(); cut += 3) {
    const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    Engine::NetReader r(part);
    ResponseValidateMapPlayerMessage m;
    EXPECT_THROW(m.Deserialize(r), Engine::DecodeError) << cut;
    EXPECT_FALSE(m.character) << cut;
  }
  // All 2000 letters announced by the count are present, so this text is over the cap without
  // being cut short.
  const Bytes overCapBytes = Cat({Head(0), I32(2000), Bytes(2000, 'a')});
  Engine::NetReader overCap(overCapBytes);
  RequestValidateMapPlayerMessage m;
  EXPECT_THROW(m.Deserialize(overCap), Engine::DecodeError);
  EXPECT_TRUE(m.userId.empty());
}

TEST(MmoMessages, AppServerMessagesWriteTheirFieldsInOrderAndReadBack) {
  ResponseAppServerRegisterMessage registered;
  registered.error = ResponseAppServerRegisterMessage::Error::MapAlreadyExisted;
  RequestAppServerAddressMessage address;
  address.peerType = CentralServerPeerType::Chat;
  ResponseAppServerAddressMessage addressAnswer;
  // The 99 must not appear in the expected bytes. The reread message lacks it too, and the rows
  // still match because the writer leaves it out.
  addressAnswer.peerInfo = {99, CentralServerPeerType::MapServer, "h", 8000, "Meadow"};
  RequestSpawnMapMessage spawn;
  spawn.mapId = "M";
  spawn.instanceWarpPosition = {1, 0, 0};
  spawn.instanceWarpOverrideRotation = true;
  ResponseSpawnMapMessage spawned;
  spawned.error = ResponseSpawnMapMessage::Error::Unknow;
  spawned.instanceId = "i";
  // The float 1.0 is 0x3f800000, written low byte first. Four zero bytes are both the integer 0
  // and the float 0, so zero also serves for the position and rotation parts, while I32(0) stands
  // for an empty text.
  const Bytes one = {0, 0, 0x80, 0x3f};
  const Bytes zero = I32(0);
  ExpectRows({
      Make("register answer", Acked(registered, Engine::AckResponseCode::Error), Cat({Head(3), {2}})),
      Make("address", Acked(address, Engine::AckResponseCode::Default), Cat({Head(0), {3}, I32(0)})),
      // The connection id stays in memory.
      Make("address answer", Acked(addressAnswer), Cat({Head(1), {0}, {1}, Text("h"), I32(8000), Text("Meadow")})),
      Make("spawn map", Acked(spawn, Engine::AckResponseCode::Default),
           Cat({Head(0), Text("M"), I32(0), one, zero, zero, {1}, zero, zero, zero})),
      Make("spawn answer", Acked(spawned, Engine::AckResponseCode::Error), Cat({Head(3), {5}, Text("i")})),
  });
}

// The type byte decides how much follows: Remove sends only the two ids, Add also the name and the
// four numbers after it, and Online the last four values as well. The same data is used for all
// three, so what a type omits shows as missing bytes.
TEST(MmoMessages, UserCharacterUpdatesCarryFieldsByType) {
  UpdateUserCharacterMessage update;
  update.data = {"c1", "u1", "Hero", 4, 7, 2, 3, 10, 20, 30, 40};
  const Bytes ids = Cat({Text("c1"), Text("u1")});
  const Bytes fields = Cat({Text("Hero"), I32(4), I16(7), I32(2), I32(3)});
  update.type = UpdateUserCharacterMessage::UpdateType::Remove;
  const Row remove = Make("remove", update, Cat({{1}, ids}));
  // Changing the type here does not touch the Remove row, whose bytes were written when it was
  // made.
  update.type = UpdateUserCharacterMessage::UpdateType::Add;
  const Row add = Make("add", update, Cat({{0}, ids, fields}));
  update.type = UpdateUserCharacterMessage::UpdateType::Online;
  const Row online = Make("online", update, Cat({{2}, ids, fields, I32(10), I32(20), I32(30), I32(40)}));
  MMOWarpMessage warp{"10.0.0.1", 8002};
  ExpectRows({remove, add, online, Make("warp", warp, Cat({Text("10.0.0.1"), I32(8002)}))});

  // The conversion drops "u1", 2 and 3 and keeps the other values in order; distinct numbers make
  // a mixed-up field visible.
  const SocialCharacterData social = update.data.ToSocialCharacterData();
  EXPECT_EQ(social, (SocialCharacterData{"c1", "Hero", 4, 7, 10, 20, 30, 40}));
}

// Bytes each reader must refuse with a decode error, leaving the record it reads into unchanged.
TEST(MmoMessages, MalformedBytesFailAsDecodeErrors) {
  struct Case {
    std::string name;
    Bytes bytes;
    std::function<void(Engine::NetReader&)> read;
  };
  // Each lambda reads into a new message, so no case sees what an earlier one left behind.
  const auto login = [](Engine::NetReader& r) {
    ResponseUserLoginMessage m;
    m.Deserialize(r);
  };
  const auto list = [](Engine::NetReader& r) {
    ResponseCharactersMessage m;
    m.Deserialize(r);
  };
  const auto select = [](Engine::NetReader& r) {
    ResponseSelectCharacterMessage m;
    m.Deserialize(r);
  };
  const auto create = [](Engine::NetReader& r) {
    RequestCreateCharacterMessage m;
    m.Deserialize(r);
  };
  const auto update = [](Engine::NetReader& r) {
    UpdateUserCharacterMessage m;
    m.Deserialize(r);
  };
  const auto registration = [](Engine::NetReader& r) {
    RequestAppServerRegisterMessage m;
    m.Deserialize(r);
  };
  // Only the count; longName supplies the letters. Kept apart so that a text over the cap can be
  // built with all its bytes present.
  const Bytes bigText = I32(2000);
  const Bytes longName(2000, 'a');
  // Counts are tried negative, larger than the bytes left (40 with two bytes following) and far
  // too large, so a reader must check a count before relying on it. The other rows stop inside or
  // before a field, or exceed a size cap. The check after the loop uses the "port cut short" row
  // by its index, 7, so a row inserted above it shifts that index.
  const std::vector<Case> cases = {
      {"header cut short", {7, 0, 0}, login},
      {"text longer than the bytes left", Cat({Head(1), {0}, I32(50), {'a'}}), login},
      {"text over the cap", Cat({Head(1), {0}, bigText, longName, I32(0)}), login},
      {"token missing", Cat({Head(1), {0}, Text("u1")}), login},
      {"negative character count", Cat({Head(1), {0}, I32(-1)}), list},
      {"character count over the bytes left", Cat({Head(1), {0}, I32(40), {1, 2}}), list},
      {"character count over the cap", Cat({Head(1), {0}, I32(100000), Bytes(1000, 0)}), list},
      {"port cut short", Cat({Head(1), {0}, Text("M"), Text("h"), {1, 2}}), select},
      {"create without faction", Cat({Head(0), Text("Hero"), I32(1), I32(2)}), create},
      {"create extra over the cap", Cat({Head(0), Text("Hero"), I32(1), I32(2), I32(3), Bytes(5000, 1)}), create},
      {"online update without HP", Cat({{2}, Text("c"), Text("u"), Text("n"), I32(1), I16(1), I32(0), I32(0)}), update},
      {"registration without hash", Cat({Head(0), {1}, Text("h"), I32(1), Text("m"), I32(5)}), registration},
  };
  for (const Case& c : cases) {
    Engine::NetReader r(c.bytes);
    EXPECT_THROW(c.read(r), Engine::DecodeError) << c.name;
  }

  // A failed read keeps what the record held.
  ResponseSelectCharacterMessage kept;
  kept.sceneName = "Kept";
  // Both texts, "M" and "h", decode before the port runs out after two of its four bytes. Keeping
  // "Kept" therefore needs the reader to hold its values back until the whole message has been
  // read.
  Engine::NetReader r(cases[7].bytes);
  EXPECT_THROW(kept.Deserialize(r), Engine::DecodeError);
  EXPECT_EQ(kept.sceneName, "Kept");
}

// A count of -3 uses its own four bytes and no more, so the next read starts at the count of "pw".
// Were any letters skipped or taken, the password would come out wrong.
TEST(MmoMessages, NegativeTextCountReadsEmptyAndTakesOnlyTheCount) {
  const Bytes bytes = Cat({Head(0), I32(-3), Text("pw")});
  Engine::NetReader r(bytes);
  RequestUserLoginMessage login;
  login.Deserialize(r);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(login.username, "");
  EXPECT_EQ(login.password, "pw");
}

TEST(MmoMessages, ChatTicketMessagesCarryTheTicketAndTheMapServerOnlyWithoutAnError) {
  ResponseChatTicketMessage issued;
  issued.ticket = "t1";
  ResponseChatTicketMessage refused;
  refused.error = ResponseChatTicketMessage::Error::NotMapServer;
  // Set on purpose: the expected bytes end at the error {1}, so this text must be left out, and
  // the reader must not look for a ticket after an error.
  refused.ticket = "never sent";
  RequestChatLinkMessage link;
  link.ticket = "t1";
  ResponseChatLinkMessage linkRefused;
  linkRefused.error = ResponseChatLinkMessage::Error::InvalidTicket;
  RequestCheckChatTicketMessage check;
  check.ticket = "t1";
  ResponseCheckChatTicketMessage checked;
  checked.mapServer = {99, CentralServerPeerType::InstanceMapServer, "h", 8001, "i-1"};
  ResponseCheckChatTicketMessage unknown;
  // An error number without a name counts as an error as well, so no map server follows the {200}.
  unknown.error = static_cast<ResponseCheckChatTicketMessage::Error>(200);  // carried unchanged
  const auto request = Engine::AckResponseCode::Default;
  const auto error = Engine::AckResponseCode::Error;
  ExpectRows({
      Make("ticket", Acked(RequestChatTicketMessage{}, request), Head(0)),
      Make("ticket answer", Acked(issued), Cat({Head(1), {0}, Text("t1")})),
      Make("ticket refused", Acked(refused, error), Cat({Head(3), {1}})),
      Make("link", Acked(link, request), Cat({Head(0), Text("t1")})),
      Make("link refused", Acked(linkRefused, error), Cat({Head(3), {1}})),
      Make("check", Acked(check, request), Cat({Head(0), Text("t1")})),
      // The central server's connection id of the map server stays in memory.
      Make("check answer", Acked(checked), Cat({Head(1), {0}, {2}, Text("h"), I32(8001), Text("i-1")})),
      Make("check refused", Acked(unknown, error), Cat({Head(3), {200}})),
  });
  // A ticket over the text cap is a malformed message.
  Engine::NetWriter w;
  // The header is written by hand, ack id 7 and code 0, so that the oversized ticket is the only
  // thing wrong with the message.
  w.WriteUInt32(7);
  w.WriteByte(0);
  w.WriteString(std::string(2000, 'x'));
  const Bytes bytes = Of(w);
  Engine::NetReader r(bytes);
  RequestChatLinkMessage tooLong;
  EXPECT_THROW(tooLong.Deserialize(r), Engine::DecodeError);
}

}  // namespace
}  // namespace Varkendel::MMO
