/*
 * Lets a client that is joined to a host be played through text commands, one frame at a time. The
 * main loop takes at most one line from the reader, runs it on the player's own character, steps
 * the world and then looks after the subscriptions to trade events. What the host tells comes back
 * through callbacks that print it. Reading must not hold up the loop on the standard input, since
 * the world is stepped on the same thread.
 */
#include "app/HeadlessJoin.h"

#include <poll.h>
#include <unistd.h>

#include <iomanip>
#include <iostream>
#include <sstream>

#include "definitions/character/CharacterItem.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "net/lan/NetworkManager.h"
#include "systems/player/PlayerManager.h"

namespace GameAssets::Scripts::Data {

namespace {

using Avatar::LanGame::Networking::NetworkManager;
using Varkendel::BasePlayerCharacterEntity;

std::string Where(const Engine::Vector3& p) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << "(" << p.x << ", " << p.z << ")";
  return out.str();
}

// " SLOT=ITEMxAMOUNT" for each slot that holds something.
std::string ItemsText(const std::vector<CharacterItemPtr>& items) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    const CharacterItemPtr& item = items[i];
    // Empty slots are skipped but still counted, so the number printed is the slot's real index,
    // the one the "offer" command takes.
    if (!item || item->dataId == 0 || item->amount <= 0) continue;
    BaseItem* data = nullptr;
    // An item that the game's records do not know is shown by its numeric id.
    const std::string name = Varkendel::GameInstance::Items().TryGetValue(item->dataId, data) && data
                                 ? data->Id()
                                 : std::to_string(item->dataId);
    text += " " + std::to_string(i) + "=" + name + "x" + std::to_string(item->amount);
  }
  return text;
}

// The character name comes from the record interface when the entity implements it, else the
// object's name is used. The "trade" command compares against this same text.
std::string NameOf(const BasePlayerCharacterEntity& entity) {
  const auto* record = dynamic_cast<const IPlayerCharacterData*>(&entity);
  return record ? record->CharacterName() : entity.GetGameObject().Name();
}

// A line of the commands when one is there, without waiting; false at their end.
class CommandReader {
 public:
  explicit CommandReader(std::istream& in) : in_(in) {}
  // The next line, or an empty one when none has come yet. The standard input is read straight
  // from its descriptor, as much as is there: a stream's buffer would hold lines that the
  // descriptor no longer tells of.
  void Next(std::string& line) {
    line.clear();
    // Any other stream is read with getline, which may wait. A last line without a newline is
    // still delivered; the end is noticed on the call after it.
    if (&in_ != &std::cin) {
      if (!std::getline(in_, line)) ended_ = true;
      return;
    }
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    // A timeout of 0 makes poll return at once. A closed input also counts as ready, and the read
    // then gets 0 bytes; that or an error sets closed_, after which the descriptor is left alone.
    if (!closed_ && ::poll(&fd, 1, 0) > 0) {
      char bytes[4096];
      const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
      if (got > 0) pending_.append(bytes, static_cast<size_t>(got));
      else closed_ = true;
    }
    // One line is handed out per call and the rest stays pending: "who" and "items" arriving
    // together run in two successive frames.
    const size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      line = pending_.substr(0, end);
      // Text without a newline is held until more comes, unless the input has closed or the text
      // has grown past kLongestLine. The end is reported only once nothing is left, so an
      // unfinished last command still runs.
      pending_.erase(0, end + 1);
    } else if (closed_ || pending_.size() > kLongestLine) {
      line = std::move(pending_);
      pending_.clear();
      ended_ = closed_ && line.empty();
    }
  }
  bool Ended() const { return ended_; }

 private:
  static constexpr size_t kLongestLine = 64 * 1024;
  std::istream& in_;
  std::string pending_;
  bool closed_ = false;
  bool ended_ = false;
};

// Acts for the local player: turns command lines into calls on its character and prints the trade
// events of that character. It keeps a reference to the manager, which must outlive it.
class JoinedPlayer {
 public:
  JoinedPlayer(NetworkManager& manager, std::function<void(const std::string&)> print)
      : manager_(manager), print_(std::move(print)) {}
  // Not copyable, because the handlers added in Watch capture `this`; the destructor removes them
  // for the same reason.
  JoinedPlayer(const JoinedPlayer&) = delete;
  JoinedPlayer& operator=(const JoinedPlayer&) = delete;
  ~JoinedPlayer() { Unwatch(); }

  // Looked up on each use, and null while there is no character, so callers must check it.
  BasePlayerCharacterEntity* Own() const { return dynamic_cast<BasePlayerCharacterEntity*>(manager_.HostCharacter()); }

  std::vector<BasePlayerCharacterEntity*> Others() const {
    std::vector<BasePlayerCharacterEntity*> others;
    BasePlayerCharacterEntity* own = Own();
    for (const auto& [id, ref] : manager_.Spawned()) {
      Engine::NetworkIdentity* identity = ref.Get();
      // Spawned objects that are gone or are not player characters are passed over.
      auto* entity = identity ? identity->GetGameObject().GetComponent<BasePlayerCharacterEntity>() : nullptr;
      if (entity && entity != own) others.push_back(entity);
    }
    return others;
  }

  // False on "quit".
  bool Run(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    BasePlayerCharacterEntity* own = Own();
    // An idle frame brings an empty line and must stay silent, and "quit" has to work before the
    // character exists; both are therefore handled ahead of the check for it. Any other command
    // that comes too early is reported and dropped, not queued.
    if (command.empty()) return true;
    if (command == "quit") return false;
    if (!own) {
      print_("Join: no character of this player yet: '" + command + "' waits for none");
      return true;
    }
    if (command == "who") {
      std::string line =
          "Join: I am '" + NameOf(*own) + "' at " + Where(own->GetGameObject().GetTransform().Position());
      for (BasePlayerCharacterEntity* other : Others())
        line += "; '" + NameOf(*other) + "' at " + Where(other->GetGameObject().GetTransform().Position());
      print_(line);
    } else if (command == "walk") {
      // Missing numbers stay 0: "walk 10" heads for x 10, z 0. The target takes the character's
      // present height.
      float x = 0, z = 0;
      words >> x >> z;
      auto* movement = own->GetGameObject().GetComponent<Varkendel::RigidBodyEntityMovement>();
      if (!movement) {
        print_("Join: the character has no movement");
        return true;
      }
      const Engine::Vector3 from = own->GetGameObject().GetTransform().Position();
      const Engine::Vector3 target{x, from.y, z};
      movement->PointClickMovement(from, target);
      print_("Join: walking to " + Where(target));
    } else if (command == "say") {
      std::string text;
      // Skips the blanks after the command and takes the rest of the line, inner spaces included.
      std::getline(words >> std::ws, text);
      manager_.EnterChat(Varkendel::ChatChannel::Local, text, NameOf(*own), "");
    } else if (command == "items") {
      const auto* record = dynamic_cast<const IPlayerCharacterData*>(own);
      std::vector<CharacterItemPtr> items;
      if (record)
        for (size_t i = 0; i < record->NonEquipItems().Count(); ++i) items.push_back(record->NonEquipItems().At(i));
      print_("Join: items of '" + NameOf(*own) + "':" + ItemsText(items));
    } else if (command == "trade") {
      std::string name;
      // The name is read as one word and must match exactly. The first match is asked and ends the
      // command.
      words >> name;
      for (BasePlayerCharacterEntity* other : Others())
        if (NameOf(*other) == name) {
          own->CallServerSendDealingRequest(other->ObjectId());
          print_("Join: asked '" + name + "' to trade");
          return true;
        }
      print_("Join: there is no player '" + name + "' to trade with");
    } else if (command == "accept") {
      own->CallServerAcceptDealingRequest();
    } else if (command == "offer") {
      // The amount may be left out: "offer 3" puts up one of slot 3, "offer 3 20" puts up twenty.
      int slot = 0, amount = 1;
      words >> slot >> amount;
      own->CallServerSetDealingItem(static_cast<int16_t>(slot), static_cast<int16_t>(amount));
    } else if (command == "lock") {
      own->CallServerLockDealing();
    } else if (command == "confirm") {
      own->CallServerConfirmDealing();
    } else if (command == "cancel") {
      own->CallServerCancelDealing();
    } else {
      print_("Join: there is no command '" + command + "'");
    }
    return true;
  }

  // What the host tells of a trade, once the player's character is there: the client keeps no
  // trade state of its own.
  void Watch() {
    // Runs every frame but subscribes once per character: it returns early while the same one is
    // watched. When another character takes its place, the handlers move over to it.
    BasePlayerCharacterEntity* own = Own();
    if (!own || own == watched_.Get()) return;
    Unwatch();
    watched_ = own;
    asked_ = own->onShowDealingRequestDialog.Add([this](BasePlayerCharacterEntity* requester) {
      print_("Join: '" + (requester ? NameOf(*requester) : std::string("?")) + "' asks to trade");
    });
    state_ = own->onUpdateDealingState.Add([this](Varkendel::DealingState state) {
      print_("Join: trade state " + std::to_string(static_cast<int>(state)));
    });
  }

  // May be called repeatedly; with no watched character there is nothing to remove. The two
  // handler ids mean something only together with watched_.
  void Unwatch() {
    if (BasePlayerCharacterEntity* own = watched_.Get()) {
      own->onShowDealingRequestDialog.Remove(asked_);
      own->onUpdateDealingState.Remove(state_);
    }
    watched_.Reset();
  }

 private:
  NetworkManager& manager_;
  std::function<void(const std::string&)> print_;
  Engine::Ref<BasePlayerCharacterEntity> watched_;
  uint64_t asked_ = 0;
  uint64_t state_ = 0;
};

}  // namespace

// Returns true only for "quit", which is also the one way out that saves the character. The end of
// the commands, the frame limit and a lost connection return false.
bool HeadlessJoin::Play(Engine::World& world, std::istream& commands, int maxFrames, const std::function<void()>& pace,
                        const std::function<void(const std::string&)>& print) {
  Engine::World::Scope scope(world);
  auto* manager = dynamic_cast<NetworkManager*>(Varkendel::BaseGameNetworkManager::Instance());
  if (!manager || !manager->IsClient()) {
    print("Join: this game is not joined to a host");
    return false;
  }
  // These handlers hold `print` by reference, so they must be removed before this call returns;
  // every way out of the loop passes the removal below.
  const auto chat = manager->onClientReceiveChat.Add([&print](const Varkendel::ChatMessage& line) {
    print("Join: chat from '" + line.sender + "': " + line.message);
  });
  const auto answer = manager->onClientReceiveGameMessage.Add([&print](const Varkendel::GameMessageRecord& message) {
    print("Join: the host answers with game message " + std::to_string(static_cast<int>(message.type)));
  });
  JoinedPlayer player(*manager, print);
  CommandReader reader(commands);
  bool quit = false;
  print("Join: playing as '" + (player.Own() ? NameOf(*player.Own()) : std::string("?")) + "'; commands are read");
  for (int frame = 0; frame < maxFrames && !reader.Ended(); ++frame) {
    std::string line;
    reader.Next(line);
    if (!player.Run(line)) {
      quit = true;
      break;
    }
    // The time step is fixed at 1/60 s whatever the real time taken; `pace`, when set, is called
    // after each step and can slow the loop down.
    world.Step(1.0f / 60.0f);
    if (pace) pace();
    // Comes after the step, since that may be what brought the character in or replaced it.
    player.Watch();
    if (!manager->IsClientConnected()) {
      print("Join: the connection to the host is lost");
      break;
    }
  }
  manager->onClientReceiveChat.Remove(chat);
  manager->onClientReceiveGameMessage.Remove(answer);
  if (quit) {
    // Saving comes before StopClient, while the session is still up.
    if (auto* players = world.Single<Managers::PlayerManager>()) players->SaveCharacterStats();
    print("Join: the character is saved; leaving the game");
  }
  manager->StopClient();
  return quit;
}

}  // namespace GameAssets::Scripts::Data
