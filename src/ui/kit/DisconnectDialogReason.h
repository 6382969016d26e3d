#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/NetTypes.h"

namespace GameAssets::Scripts::Avatar::UI::Scenes {

// Why a connection was lost, as the disconnect dialog tells it apart.
enum class DisconnectDialogReason : int32_t {
  ConnectionFailed = 0,
  Timeout = 1,
  HostUnreachable = 2,
  NetworkUnreachable = 3,
  RemoteConnectionClose = 4,
  DisconnectPeerCalled = 5,  // the host disconnected this client
  ConnectionRejected = 6,
  InvalidProtocol = 7,
  HostNameNotResolved = 8,
  Reconnect = 9,
};

// The dialog's reason for a disconnect the networking layer reported; none when this side ended
// the connection itself (or reported no disconnect), which opens no dialog.
std::optional<DisconnectDialogReason> DialogReasonOf(Engine::DisconnectReason reason);
// The text the disconnect dialog shows for a reason; the generic error text for a reason it does
// not know.
const std::string& DisconnectText(DisconnectDialogReason reason);

}  // namespace GameAssets::Scripts::Avatar::UI::Scenes
