#include "ui/kit/DisconnectDialogReason.h"

#include <array>
#include <utility>

#include "base/text/TranslationManager.h"

namespace GameAssets::Scripts::Avatar::UI::Scenes {
namespace {

using Engine::DisconnectReason;
using R = DisconnectDialogReason;

// Every reason of the networking layer, in its order. Seen from a client, the server stopping is
// the remote closing; a server that kept sending unreadable messages or speaks another protocol
// version is an invalid protocol; being turned away for not saying ready in time is the host
// disconnecting this client.
constexpr std::array<std::pair<DisconnectReason, std::optional<R>>, 10> kFromNetworking = {{
    {DisconnectReason::None, std::nullopt},
    {DisconnectReason::DisconnectPeerCalled, std::nullopt},
    {DisconnectReason::RemoteConnectionClose, R::RemoteConnectionClose},
    {DisconnectReason::Timeout, R::Timeout},
    {DisconnectReason::ConnectionFailed, R::ConnectionFailed},
    {DisconnectReason::ConnectionRejected, R::ConnectionRejected},
    {DisconnectReason::MalformedData, R::InvalidProtocol},
    {DisconnectReason::ServerStopped, R::RemoteConnectionClose},
    {DisconnectReason::VersionMismatch, R::InvalidProtocol},
    {DisconnectReason::ReadyTimeout, R::DisconnectPeerCalled},
}};
static_assert(kFromNetworking.back().first == Engine::kLastDisconnectReason, "a networking reason has no entry");

}  // namespace

std::optional<DisconnectDialogReason> DialogReasonOf(Engine::DisconnectReason reason) {
  for (const auto& [from, to] : kFromNetworking)
    if (from == reason) return to;
  return R::Reconnect;  // a reason newer than this table: the generic text
}

const std::string& DisconnectText(DisconnectDialogReason reason) {
  using Interface::TranslationManager;
  switch (reason) {
    case R::ConnectionFailed: return TranslationManager::uiErrorConnectionFailed;
    case R::Timeout: return TranslationManager::uiErrorConnectionTimeout;
    case R::HostUnreachable: return TranslationManager::uiErrorHostUnreachable;
    case R::RemoteConnectionClose: return TranslationManager::uiErrorRemoteConnectionClose;
    case R::DisconnectPeerCalled: return TranslationManager::uiErrorKickedFromServer;
    case R::ConnectionRejected: return TranslationManager::uiErrorConnectionRejected;
    case R::InvalidProtocol: return TranslationManager::uiErrorInvalidProtocol;
    case R::NetworkUnreachable:
    case R::HostNameNotResolved:
    case R::Reconnect: break;
  }
  return TranslationManager::unknownTitle;
}

}  // namespace GameAssets::Scripts::Avatar::UI::Scenes
