// The player character's remote calls as a LAN host receives them from a joined client: each
// input is a run of calls (PlayerCallsFuzz.h) that Ann's client sends for its own player entity,
// whatever their arguments. The host decodes and runs them on its live entities; afterwards
// nothing is granted (no gold, cash, item, level, experience or point that was not there
// before, counted over both players, their banks and guilds) and no position is not finite.

#include <cstdlib>

#include "FuzzSupport.h"
#include "PlayerCallsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Fuzz::QuietLog(), true);
  (void)quiet;
  const std::vector<Fuzz::PlayerCall> calls = Fuzz::ReadPlayerCalls(std::span<const uint8_t>(data, size));
  if (calls.empty()) return 0;

  Fuzz::PlayerCallsSession session;
  if (!session.Start()) std::abort();
  Fuzz::PlayerHoldings before;
  {
    Engine::World::Scope scope(session.worlds.host.world);
    before = session.Holdings();
  }
  for (const Fuzz::PlayerCall& call : calls) {
    session.Send(call);
    session.worlds.clock.StepFrames(2);
  }
  session.worlds.clock.StepFrames(4);

  Engine::World::Scope scope(session.worlds.host.world);
  // Ann may have been disconnected for a malformed call: her entity is gone then.
  Varkendel::BasePlayerCharacterEntity* ann = session.annOnHost = session.worlds.OnHost("ann-1");
  for (Varkendel::BasePlayerCharacterEntity* player : {session.hero, ann}) {
    if (!player) continue;
    if (!Fuzz::Finite(player->GetTransform().Position()) || !Fuzz::Finite(player->GetTransform().Rotation()))
      std::abort();
    if (player->Gold() < 0 || player->UserGold() < 0 || player->CurrentHp() < 0) std::abort();
  }
  if (ann) {
    if (!session.Holdings().WithinThoseOf(before)) std::abort();
  }
  return 0;
}
