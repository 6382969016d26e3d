// A map server's link to the chat server: the ticket from the central server, presented first,
// then what the chat server relays handed to the map server's receiver.

#include "base/utils/DevExtUtils.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/messages/MmoChatTicketMessages.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/ChatNetworkManager.h"
#include "mmo/servers/IChatRelayReceiver.h"
#include "net/messages/GameMessages.h"

namespace Varkendel::MMO {

namespace {

using Types = MMOMessageTypes;
using Code = Engine::AckResponseCode;
// Order matters as much as arrival here: the chat server ignores an Online or Remove for a user it
// doesn't know, so a Remove that overtook its Add would leave the user listed.
constexpr auto kReliable = Engine::Delivery::ReliableOrdered;

}  // namespace

bool ChatNetworkManager::StartClient(IChatRelayReceiver& receiver, const std::string& address, uint16_t port) {
  if (!tls.enabled) {
    log.Error("a map server reaches the chat server over TLS only: set the chat client's authorities");
    return false;
  }
  // The receiver is in place before the base start, so a callback that runs from there on already
  // finds it. A failed start takes it back, so no pointer is kept to an object the caller may then
  // destroy.
  receiver_ = &receiver;
  linked_ = false;
  linkRequested_ = false;
  if (!NetGameManager::StartClient(address, port)) {
    receiver_ = nullptr;
    return false;
  }
  return true;
}

// Returns false until the ticket is accepted. The line isn't queued for later, so the caller
// decides what becomes of it.
bool ChatNetworkManager::SendChat(const ChatMessage& message) {
  if (!linked_) return false;
  return ClientSendMessage(Types::Chat, kReliable, [&message](Engine::NetWriter& w) { message.Serialize(w); });
}

bool ChatNetworkManager::SendMapUser(UpdateType type, const UserCharacterData& userData) {
  if (!linked_) return false;
  const UpdateUserCharacterMessage update{type, userData};
  return ClientSendMessage(Types::UpdateMapUser, kReliable, [&update](Engine::NetWriter& w) { update.Serialize(w); });
}

// T has to be named at the call, because a lambda passed as the function pointer can't be used to
// deduce it. The message is read before the link check, so its bytes are consumed even when it is
// then dropped.
template <class T>
void ChatNetworkManager::HandOn(uint16_t id, void (*handOn)(IChatRelayReceiver&, const T&)) {
  RegisterClientMessage(id, [this, handOn](Engine::NetMessage& m) {
    const T message = ReadWholeMessage<T>(m.reader);
    if (receiver_ && linked_) handOn(*receiver_, message);
  });
}

void ChatNetworkManager::RegisterClientMessages() {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "RegisterClientMessages");
  NetGameManager::RegisterClientMessages();
  using R = IChatRelayReceiver;
  RegisterClientMessage(Types::Chat, [this](Engine::NetMessage& m) {
    // Read once, in place: a whisper for nobody here is checked whole but not copied out (a
    // malformed one throws), one that is taken is copied out of what was read.
    const ChatRelayTables::ChatRoute route = ChatRelayTables::ReadChatRoute(m.reader);
    if (!receiver_ || !linked_) return;
    // The chat server sends a whisper to the sender's server as well as the receiver's. With Ann
    // on server 1 whispering to Bob on server 2, both get a copy, and each asks its receiver about
    // Bob.
    if (route.channel == ChatChannel::Whisper && !receiver_->TakesRelayedWhisperFor(route.receiver)) return;
    // The route's texts are views of the message's bytes, so the copy has to be made here, inside
    // the handler.
    receiver_->OnChatMessageReceive(route.Message());
  });
  HandOn<UpdateUserCharacterMessage>(Types::UpdateMapUser,
                                     [](R& r, const UpdateUserCharacterMessage& m) { r.OnUpdateMapUser(m); });
  HandOn<UpdateSocialMemberMessage>(Types::UpdatePartyMember,
                                    [](R& r, const UpdateSocialMemberMessage& m) { r.OnUpdatePartyMember(m); });
  HandOn<UpdatePartyMessage>(Types::UpdateParty, [](R& r, const UpdatePartyMessage& m) { r.OnUpdateParty(m); });
  HandOn<UpdateSocialMemberMessage>(Types::UpdateGuildMember,
                                    [](R& r, const UpdateSocialMemberMessage& m) { r.OnUpdateGuildMember(m); });
  HandOn<UpdateGuildMessage>(Types::UpdateGuild, [](R& r, const UpdateGuildMessage& m) { r.OnUpdateGuild(m); });
  RegisterClientResponse(Types::ResponseChatLink);
}

void ChatNetworkManager::OnStartClient() {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "OnStartClient", {static_cast<Engine::NetGameManager*>(this)});
  NetGameManager::OnStartClient();
}

void ChatNetworkManager::OnStopClient() {
  linked_ = false;
  linkRequested_ = false;
  // Clean also empties the relay tables, which a manager that is still serving needs. In that case
  // the receiver stays set, and the cleared linked_ keeps relays from it.
  if (!IsServer()) Clean();
  NetGameManager::OnStopClient();
}

void ChatNetworkManager::OnClientConnected() {
  NetGameManager::OnClientConnected();
  // The ticket is asked for in the after-frame step, as soon as the map server is registered.
  linked_ = false;
  // A ticket is used up by its check, so each new connection needs a fresh one; clearing this lets
  // the request be made again.
  linkRequested_ = false;
}

// Only the link state is reset; the receiver stays set and isn't told from here.
void ChatNetworkManager::OnClientDisconnected(const Engine::DisconnectInfo& info) {
  linked_ = false;
  linkRequested_ = false;
  NetGameManager::OnClientDisconnected(info);
}

void ChatNetworkManager::RequestTicket() {
  if (!ticketIssuer || !ticketIssuer->IsRegisteredToCentralServer()) return;  // asked again next frame
  // Set before sending, so the frames that pass while the answer is pending don't ask again. The
  // early return above leaves it false, which is what makes the retry work.
  linkRequested_ = true;
  ticketIssuer->RegisterClientResponse(Types::ResponseChatTicket);
  ticketIssuer->ClientSendRequest(Types::RequestChatTicket, {}, [this](Code code, Engine::NetReader* answer) {
    // The answer comes over the issuer's connection, not this one, so the chat link may have gone
    // down in the meantime.
    if (!IsClientConnected()) return;
    ResponseChatTicketMessage ticket;
    bool read = false;
    if (code == Code::Success && answer) {
      try {
        ticket.DeserializeData(*answer);
        // A ticket counts only when the whole answer was read, it carries no error and its text
        // isn't empty. A malformed answer throws, is caught here and ends like a refusal, instead
        // of passing the exception up into the issuer's connection.
        read = ticket.error == ResponseChatTicketMessage::Error::None && !ticket.ticket.empty();
      } catch (const std::exception&) {
        read = false;
      }
    }
    if (!read) {
      log.Warning("the central server issued no chat ticket (error " + std::to_string(static_cast<int>(ticket.error)) +
                  "); the chat link is closed");
      StopClient();
      return;
    }
    PresentTicket(ticket.ticket);
  });
}

void ChatNetworkManager::PresentTicket(const std::string& ticket) {
  RequestChatLinkMessage request;
  request.ticket = ticket;
  ClientSendRequest(
      Types::RequestChatLink, [&request](Engine::NetWriter& w) { request.SerializeData(w); },
      [this](Code code, Engine::NetReader*) {
        if (!IsClientConnected()) return;
        if (code != Code::Success) {
          log.Warning("the chat server refused this map server's link; the chat link is closed");
          StopClient();
          return;
        }
        // Set before the receiver is told, so that it can send its players' presence from within
        // OnChatServerConnected; SendChat and SendMapUser refuse while this is false. Relays that
        // arrive before this point are dropped, so the server's welcome has to follow its
        // acceptance.
        linked_ = true;
        log.Info("linked to the chat server");
        if (receiver_) receiver_->OnChatServerConnected();
      });
}

}  // namespace Varkendel::MMO
