#pragma once

#include <functional>
#include <string>

#include "net/IDisconnectDialog.h"

namespace Engine {
class World;
}

namespace GameAssets::Scripts::Data {

// What a player who joined a LAN host is told when the connection ends without the player
// leaving: a full host, another protocol version, a host that does not answer, a dropped
// connection. While it lives it is the world's disconnect dialog, and `show` gets the title and
// the text.
class JoinMessage final : public Varkendel::IDisconnectDialog {
 public:
  using Show = std::function<void(const std::string& title, const std::string& text)>;
  // The texts are the world's translations of the fixed interface labels, as the game's start
  // loads them.
  JoinMessage(Engine::World& world, Show show);
  ~JoinMessage();
  JoinMessage(const JoinMessage&) = delete;
  JoinMessage& operator=(const JoinMessage&) = delete;

  void ShowDisconnectDialog(Engine::DisconnectReason reason, const std::string& extraData) override;

  // The text for a reason, followed by the host's own words when it sent any; empty for a
  // connection this side ended.
  static std::string Text(Engine::DisconnectReason reason, const std::string& hostWords);

 private:
  Engine::World& world_;
  Show show_;
};

}  // namespace GameAssets::Scripts::Data
