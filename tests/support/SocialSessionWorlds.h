#pragma once

// A LAN session for the social rules: a host whose own player is Hero and three clients, Ann,
// Bob and Cat, every character spawned and registered on the host. Each player's client records
// the notices and chat lines it received; the party, guild and member updates are on its
// manager (SessionNetworkManager).

#include <deque>
#include <string>
#include <vector>

#include "net/messages/GameMessages.h"
#include "support/SessionWorlds.h"

namespace TestSupport {

class SocialSessionWorlds : public SessionWorlds {
 public:
  struct Player {
    SessionPeer* peer = nullptr;  // the world its client runs in (the host's for Hero)
    std::string id;
    std::string name;
    std::vector<GameMessage::Type> notices;
    std::vector<Varkendel::ChatMessage> chat;

    SessionNetworkManager& Manager() const { return *peer->manager; }
  };
  static constexpr int kHero = 0, kAnn = 1, kBob = 2, kCat = 3;

  std::deque<Player> players;

  // Starts the host and joins the clients (the first `clientCount` of Ann, Bob and Cat); true once
  // every character is registered on the host.
  bool Start(int clientCount = 3) {
    StartHost(GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType::Host, host.Record("hero-1", "Hero"));
    Listen(host, "hero-1", "Hero");
    const char* names[] = {"Ann", "Bob", "Cat"};
    for (const char* name : names) {
      if (static_cast<int>(players.size()) > clientCount) break;
      const std::string id = std::string(name) + "-1";
      Listen(Join(host.Record(id, name)), id, name);
    }
    return clock.StepUntil([&] { return host.manager->GetPlayerCharacters().size() == players.size(); });
  }

  // The player's live character on the host.
  TestSessionCharacter& Character(int player) const {
    Varkendel::INetPlayerCharacter* character = nullptr;
    host.manager->TryGetPlayerCharacterById(players[player].id, character);
    return *dynamic_cast<TestSessionCharacter*>(character);
  }
  Engine::ConnectionId Connection(int player) const { return Character(player).OwnerConnectionId(); }

  // Lets every message in flight arrive.
  void Settle() { clock.StepFrames(3); }
  void ClearReceived() {
    for (Player& player : players) {
      player.notices.clear();
      player.chat.clear();
      player.Manager().ClearSocialUpdates();
    }
  }
  // Who received notices: one entry per notice, "<player name> <code>".
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const Player& player : players)
      for (GameMessage::Type type : player.notices)
        out.push_back(player.name + " " + std::to_string(static_cast<int>(type)));
    return out;
  }

 private:
  void Listen(SessionPeer& peer, const std::string& id, const std::string& name) {
    players.push_back(Player{&peer, id, name, {}, {}});
    Player* player = &players.back();
    peer.manager->onClientReceiveGameMessage.Add(
        [player](const Varkendel::GameMessageRecord& notice) { player->notices.push_back(notice.type); });
    peer.manager->onClientReceiveChat.Add(
        [player](const Varkendel::ChatMessage& line) { player->chat.push_back(line); });
  }
};

}  // namespace TestSupport
