// The multi-server messages: the first byte picks the message id (0 to 30, 64 to 67, or a chat ticket's), the rest is
// its payload; a chat line (23) is read as the chat server routes it, which must agree with its whole reader. A payload
// that reads must write back to a form that reads again to the same bytes; one that fails fails as a decode error and
// nothing else. The app servers' registration is written with a new time and hash, so only the received hash's check
// runs on it.

#include <cstdlib>
#include <functional>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/messages/MmoAppServerMessages.h"
#include "mmo/messages/MmoCharacterMessages.h"
#include "mmo/messages/MmoChatTicketMessages.h"
#include "mmo/messages/MmoMapPlayerMessages.h"
#include "mmo/messages/MmoRelayMessages.h"
#include "mmo/messages/MmoUserMessages.h"
#include "mmo/servers/ChatRelayTables.h"
#include "net/messages/GameMessages.h"

namespace {

using namespace Varkendel::MMO;
using Bytes = std::vector<uint8_t>;

template <class T>
Bytes Write(const T& message) {
  Engine::NetWriter w;
  message.Serialize(w);
  return {w.Data(), w.Data() + w.Length()};
}

// Reads the payload; on success writes it, reads that back and checks it writes the same.
template <class T>
void RoundTrip(std::span<const uint8_t> payload) {
  T first;
  Engine::NetReader r(payload);
  try {
    first.Deserialize(r);
  } catch (const Engine::DecodeError&) {
    return;
  }
  const Bytes written = Write(first);
  T second;
  Engine::NetReader again(written);
  second.Deserialize(again);
  if (!again.AtEnd() || Write(second) != written) std::abort();
}

// A chat line as the chat server routes it, read in place: it must read exactly when the whole
// line reads, with the same channel and names, and give the same line when copied out.
void ChatLine(std::span<const uint8_t> payload) {
  Engine::NetReader whole(payload);
  Varkendel::ChatMessage line;
  bool wholeReads = true;
  try {
    line.Deserialize(whole);
    whole.ExpectEnd();
  } catch (const Engine::DecodeError&) {
    wholeReads = false;
  }
  Engine::NetReader inPlace(payload);
  try {
    const ChatRelayTables::ChatRoute route = ChatRelayTables::ReadChatRoute(inPlace);
    if (!wholeReads || route.channel != line.channel || route.sender != line.sender ||
        route.receiver != line.receiver || !(route.Message() == line))
      std::abort();
  } catch (const Engine::DecodeError&) {
    if (wholeReads) std::abort();
  }
}

void Registration(std::span<const uint8_t> payload) {
  RequestAppServerRegisterMessage m;
  Engine::NetReader r(payload);
  try {
    m.Deserialize(r);
  } catch (const Engine::DecodeError&) {
    return;
  }
  (void)m.ValidateHash();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Fuzz::QuietLog(), true);
  (void)quiet;
  if (size < 1) return 0;
  Engine::World world;
  Engine::World::Scope scope(world);
  const std::span<const uint8_t> payload(data + 1, size - 1);
  using Types = MMOMessageTypes;
  switch (data[0]) {  // the requests above 30 by their own ids
    case Types::RequestChatTicket: RoundTrip<RequestChatTicketMessage>(payload); return 0;
    case Types::ResponseChatTicket: RoundTrip<ResponseChatTicketMessage>(payload); return 0;
    case Types::RequestChatLink: RoundTrip<RequestChatLinkMessage>(payload); return 0;
    case Types::ResponseChatLink: RoundTrip<ResponseChatLinkMessage>(payload); return 0;
    case Types::RequestCheckChatTicket: RoundTrip<RequestCheckChatTicketMessage>(payload); return 0;
    case Types::ResponseCheckChatTicket: RoundTrip<ResponseCheckChatTicketMessage>(payload); return 0;
    case Types::RequestWarpMapCharacter: RoundTrip<RequestWarpMapCharacterMessage>(payload); return 0;
    case Types::ResponseWarpMapCharacter: RoundTrip<ResponseWarpMapCharacterMessage>(payload); return 0;
    default: break;
  }
  switch (data[0] % 68) {
    case Types::RequestAppServerRegister: Registration(payload); break;
    case Types::ResponseAppServerRegister: RoundTrip<ResponseAppServerRegisterMessage>(payload); break;
    case Types::RequestAppServerAddress: RoundTrip<RequestAppServerAddressMessage>(payload); break;
    case Types::ResponseAppServerAddress: RoundTrip<ResponseAppServerAddressMessage>(payload); break;
    case Types::RequestUserLogin: RoundTrip<RequestUserLoginMessage>(payload); break;
    case Types::ResponseUserLogin: RoundTrip<ResponseUserLoginMessage>(payload); break;
    case Types::RequestUserRegister: RoundTrip<RequestUserRegisterMessage>(payload); break;
    case Types::ResponseUserRegister: RoundTrip<ResponseUserRegisterMessage>(payload); break;
    case Types::RequestUserLogout: RoundTrip<RequestUserLogoutMessage>(payload); break;
    case Types::ResponseUserLogout: RoundTrip<ResponseUserLogoutMessage>(payload); break;
    case Types::RequestCharacters: RoundTrip<RequestCharactersMessage>(payload); break;
    case Types::ResponseCharacters: RoundTrip<ResponseCharactersMessage>(payload); break;
    case Types::RequestCreateCharacter: RoundTrip<RequestCreateCharacterMessage>(payload); break;
    case Types::ResponseCreateCharacter: RoundTrip<ResponseCreateCharacterMessage>(payload); break;
    case Types::RequestDeleteCharacter: RoundTrip<RequestDeleteCharacterMessage>(payload); break;
    case Types::ResponseDeleteCharacter: RoundTrip<ResponseDeleteCharacterMessage>(payload); break;
    case Types::RequestSelectCharacter: RoundTrip<RequestSelectCharacterMessage>(payload); break;
    case Types::ResponseSelectCharacter: RoundTrip<ResponseSelectCharacterMessage>(payload); break;
    case Types::RequestSpawnMap: RoundTrip<RequestSpawnMapMessage>(payload); break;
    case Types::ResponseSpawnMap: RoundTrip<ResponseSpawnMapMessage>(payload); break;
    case Types::RequestValidateAccessToken: RoundTrip<RequestValidateAccessTokenMessage>(payload); break;
    case Types::ResponseValidateAccessToken: RoundTrip<ResponseValidateAccessTokenMessage>(payload); break;
    case Types::UpdateMapUser: RoundTrip<UpdateUserCharacterMessage>(payload); break;
    case Types::Chat: ChatLine(payload); break;
    case Types::RequestValidateMapPlayer: RoundTrip<RequestValidateMapPlayerMessage>(payload); break;
    case Types::ResponseValidateMapPlayer: RoundTrip<ResponseValidateMapPlayerMessage>(payload); break;
    case Types::RequestSaveMapCharacter: RoundTrip<RequestSaveMapCharacterMessage>(payload); break;
    case Types::ResponseSaveMapCharacter: RoundTrip<ResponseSaveMapCharacterMessage>(payload); break;
    default: RoundTrip<MMOWarpMessage>(payload); break;  // the warp rides on the others' ids
  }
  return 0;
}
