// Whispers between two map servers through the chat server (TLS both hops, the chat server's
// tables and routing, the receiving map server's hand-on), against the same chat messages sent
// straight over the same TLS transport from one peer to another, in the same run; both receiving
// ends hand each line on to the same recording receiver. The figure is relay_x_direct: the relayed
// batch's time over the direct batch's (target: within 2x). A whisper between two servers makes
// three transfers where the direct message makes one (map server to chat server, then a copy to
// the receiver's server and one back to the sender's, which the relay sends as it must): the
// chat server routes by the names read in place and sends the received bytes on, and the
// sender's server lets its copy go unread (its player saw the line at once), so
// per_transfer_x_direct shows what the relay costs beyond its hops.
//
// Both take two frames a batch (direct_frames, relay_frames).
//
// Release, one core (`taskset -c 9`), three runs on a shared machine (load 12-15):
// relay_x_direct 1.74-1.76 for batches of 64 and 1.91-1.92 for 512 (0.62-0.64 us a whisper
// against 0.32-0.33 us a direct message). Before each hop read a line once and the chat server
// sent on the bytes it received with no copy: 1.84-1.96 and 2.12-2.23; before the in-place
// routing and the unread copy back: 2.19 and 3.35.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "net/messages/GameMessages.h"
#include "support/ChatRelayWorlds.h"
#include "support/RecordingChatRelayReceiver.h"

namespace {

using Varkendel::ChatChannel;
using Varkendel::ChatMessage;
using Type = Varkendel::MMO::UpdateUserCharacterMessage::UpdateType;

constexpr int kMaxFrames = 20000;  // bounds every wait

// Lets a receiver's record go between batches (keeping its room, as a live one would).
void Forget(TestSupport::RecordingChatRelayReceiver& receiver) {
  receiver.chats.clear();
  receiver.order.clear();
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

Varkendel::MMO::UserCharacterData Player(const std::string& id, const std::string& name) {
  Varkendel::MMO::UserCharacterData u;
  u.id = id;
  u.userId = "user-" + id;
  u.characterName = name;
  return u;
}

// Two bare managers over the TLS transport, a client sending chat messages to a server.
struct DirectPeers {
  Engine::World serverWorld, clientWorld;
  Engine::NetGameManager* server = nullptr;
  Engine::NetGameManager* client = nullptr;
  // What arrives is handed on as a map server's chat link hands on a relayed line.
  TestSupport::RecordingChatRelayReceiver receiver;

  bool Start(const TestSupport::RealCentralWorld& tlsFiles) {
    {
      Engine::World::Scope scope(serverWorld);
      server = Engine::GameObject::Create(serverWorld, "Server")->AddComponent<Engine::NetGameManager>();
      server->serverBindAddress = "127.0.0.1";
      server->networkPort = 0;
      server->tls.enabled = true;
      server->tls.certificateFile = tlsFiles.certificates.server.certificateFile;
      server->tls.privateKeyFile = tlsFiles.certificates.server.keyFile;
      if (!server->StartServer()) return false;
      server->RegisterServerMessage(Varkendel::MMO::MMOMessageTypes::Chat, [this](Engine::NetMessage& m) {
        receiver.OnChatMessageReceive(Varkendel::ReadWholeMessage<ChatMessage>(m.reader));
      });
    }
    Engine::World::Scope scope(clientWorld);
    client = Engine::GameObject::Create(clientWorld, "Client")->AddComponent<Engine::NetGameManager>();
    client->tls = tlsFiles.ClientTls();
    if (!client->StartClient("127.0.0.1", server->ServerPort())) return false;
    for (int i = 0; i < kMaxFrames && !(client->IsClientConnected() && server->IsReady(client->ClientConnectionId()));
         ++i)
      Step();
    return client->IsClientConnected();
  }
  void Step() {
    serverWorld.Step(1.0f / 60.0f);
    clientWorld.Step(1.0f / 60.0f);
  }
};

void BM_WhisperRelayAgainstDirect(benchmark::State& state) {
  const int batch = static_cast<int>(state.range(0));
  Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
  TestSupport::ChatRelayWorlds worlds;
  if (!worlds.Start()) {
    state.SkipWithError("the central or chat server did not start");
    return;
  }
  auto& meadow = worlds.AddMapServer("Meadow");
  auto& harbor = worlds.AddMapServer("Harbor");
  if (!meadow.chat->IsLinked() || !harbor.chat->IsLinked()) {
    state.SkipWithError("the map servers did not link");
    return;
  }
  {
    Engine::World::Scope scope(meadow.world);
    meadow.chat->SendMapUser(Type::Add, Player("a", "Ann"));
  }
  {
    Engine::World::Scope scope(harbor.world);
    harbor.chat->SendMapUser(Type::Add, Player("c", "Cy"));
  }
  // Each map server takes the whispers for its own player; the copy back to the sender's server
  // is let go unread, as a map server does (its sender saw the line at once).
  meadow.receiver.players = {"Ann"};
  harbor.receiver.players = {"Cy"};
  worlds.StepUntil([&] { return worlds.chat->Tables().MapUsersById().size() == 2; });
  DirectPeers direct;
  if (!direct.Start(worlds.central)) {
    state.SkipWithError("the direct peers did not connect");
    return;
  }
  const ChatMessage whisper{ChatChannel::Whisper, "see you at the harbour at noon", "Ann", "Cy", 0};

  double relayed = 0;
  double straight = 0;
  int64_t lost = 0;
  int64_t directFrames = 0;
  int64_t relayFrames = 0;
  for (auto _ : state) {
    Forget(direct.receiver);
    auto start = std::chrono::steady_clock::now();
    {
      Engine::World::Scope scope(direct.clientWorld);
      for (int i = 0; i < batch; ++i)
        direct.client->ClientSendMessage(Varkendel::MMO::MMOMessageTypes::Chat, Engine::Delivery::ReliableOrdered,
                                         [&](Engine::NetWriter& w) { whisper.Serialize(w); });
    }
    for (int f = 0; f < kMaxFrames && static_cast<int>(direct.receiver.chats.size()) < batch; ++f) {
      direct.Step();
      ++directFrames;
    }
    straight += Seconds(std::chrono::steady_clock::now() - start);
    lost += batch - static_cast<int64_t>(direct.receiver.chats.size());

    Forget(meadow.receiver);
    Forget(harbor.receiver);
    start = std::chrono::steady_clock::now();
    {
      Engine::World::Scope scope(meadow.world);
      for (int i = 0; i < batch; ++i) meadow.chat->SendChat(whisper);
    }
    // The chat server and the two map servers; the central server takes no part in a relay.
    for (int f = 0; f < kMaxFrames && static_cast<int>(harbor.receiver.chats.size()) < batch; ++f) {
      worlds.chatWorld.Step(1.0f / 60.0f);
      meadow.world.Step(1.0f / 60.0f);
      harbor.world.Step(1.0f / 60.0f);
      ++relayFrames;
    }
    relayed += Seconds(std::chrono::steady_clock::now() - start);
    lost += batch - static_cast<int64_t>(harbor.receiver.chats.size());
  }
  if (lost > 0) state.SkipWithError("messages were lost");
  state.counters["relay_x_direct"] = relayed / straight;
  state.counters["direct_frames"] = static_cast<double>(directFrames) / static_cast<double>(state.iterations());
  state.counters["relay_frames"] = static_cast<double>(relayFrames) / static_cast<double>(state.iterations());
  state.counters["per_transfer_x_direct"] = relayed / (3 * straight);
  state.counters["relay_us_per_whisper"] = relayed * 1e6 / (static_cast<double>(state.iterations()) * batch);
  state.counters["direct_us_per_message"] = straight * 1e6 / (static_cast<double>(state.iterations()) * batch);
}
BENCHMARK(BM_WhisperRelayAgainstDirect)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
