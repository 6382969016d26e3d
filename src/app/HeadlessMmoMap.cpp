// The map servers' part of the headless multi-server road: the arrival, the walk and the
// Warden's warp, each step as the game's own windows would send it.

#include <iomanip>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "app/HeadlessMmo.h"
#include "definitions/core/GameInstance.h"
#include "definitions/world/NpcDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "entities/npc/GameNpcEntity.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "mmo/client/MMOClientInstance.h"
#include "mmo/servers/MapNetworkManager.h"

namespace Roadhaven {

namespace {

// Seconds the map server is waited for to spawn the character (its token check with the central
// server comes first), and for a warp's reconnection.
constexpr int kArriveSeconds = 60;
// Also bounds the search for the Warden and the walk up to it. The scripted walk normally ends far
// sooner, by its own frame count.
constexpr int kWalkSeconds = 30;
constexpr int kDialogSeconds = 10;
// The scripted walk: this long along +X, and at least this far.
constexpr int kWalkFrames = 60;
// Measured along the ground between start and end, so 0.4 metres counts as not having walked.
constexpr float kWalkMetres = 0.5f;
// Metres from the Warden's middle where the character stops to talk: well inside the server's
// conversation distance.
constexpr float kTalkingReach = 1.5f;
// Compared with an NPC's title, which must match exactly.
constexpr const char* kWarden = "Warden";

// Leaves the height out: x 12.34 and z -7.89 give "(12.3, -7.9)" at any y.
std::string Flat(const Engine::Vector3& p) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << "(" << p.x << ", " << p.z << ")";
  return out.str();
}

}  // namespace

// Null when the session has no manager or one of another type.
Varkendel::MMO::MapNetworkManager* HeadlessMmo::MapClient() const {
  return dynamic_cast<Varkendel::MMO::MapNetworkManager*>(client_->MapNetworkManagerRef());
}

// Null before the spawn and while disconnected. A warp replaces the entity, so the pointer is
// fetched anew on each use and not kept across frames.
Varkendel::BasePlayerCharacterEntity* HeadlessMmo::Own() const {
  const Varkendel::MMO::MapNetworkManager* map = MapClient();
  if (!map || !map->IsClientConnected()) return nullptr;
  return dynamic_cast<Varkendel::BasePlayerCharacterEntity*>(map->HostCharacter());
}

std::string HeadlessMmo::Where() const {
  Varkendel::BasePlayerCharacterEntity* own = Own();
  return own ? Flat(own->GetTransform().Position()) : std::string("(nowhere)");
}

bool HeadlessMmo::Arrive(const std::string& name) {
  // Tested before the wait, so a session of the wrong kind fails at once and not after 60 seconds.
  if (!MapClient()) return Fail("the game's session has no map servers' client");
  if (!Until([this] { return Own() != nullptr; }, kArriveSeconds))
    return Fail("the map server did not spawn '" + name + "'");
  Engine::World::Scope scope(world_);
  print_("Mmo: spawned on " + world_.ActiveScene().Name() + " as '" + Own()->CharacterName() + "' at " + Where() +
         " (map server port " + std::to_string(MapClient()->networkPort) + ", TLS " +
         (MapClient()->IsClientConnectionSecure() ? "on" : "off") + ")");
  return true;
}

bool HeadlessMmo::Walk() {
  Engine::Vector3 from;
  {
    Engine::World::Scope scope(world_);
    // Arrive saw the character and no frame has run since, so it is there without a check.
    from = Own()->GetTransform().Position();
  }
  int frames = 0;
  // The first 60 calls each send one frame of movement and the 61st ends the wait, which makes one
  // second of walking. A vanished character ends it as well; the check after the wait tells the
  // two apart.
  const auto walked = [this, &frames] {
    Varkendel::BasePlayerCharacterEntity* own = Own();
    if (!own) return true;
    if (frames++ >= kWalkFrames) return true;
    own->KeyMovement(Engine::Vector3{1, 0, 0}, Varkendel::MovementState::Forward);
    return false;
  };
  Until(walked, kWalkSeconds);
  Engine::World::Scope scope(world_);
  Varkendel::BasePlayerCharacterEntity* own = Own();
  if (!own) return Fail("the character was lost on its walk");
  own->StopMove();
  Engine::Vector3 moved = own->GetTransform().Position() - from;
  // Height is dropped so that settling or falling does not pass for walking.
  moved.y = 0;
  if (moved.magnitude() < kWalkMetres) return Fail("the character did not walk from " + Flat(from));
  print_("Mmo: walked from " + Flat(from) + " to " + Where());
  return true;
}

// The target is a function because it may move: it is asked again each frame, and the character
// heads straight for it. Distance is measured along the ground. A target within `reach` returns
// before the direction is normalized, so a zero vector never is.
bool HeadlessMmo::WalkTo(const std::function<Engine::Vector3()>& target, float reach, int seconds) {
  const auto arrived = [this, &target, reach] {
    Varkendel::BasePlayerCharacterEntity* own = Own();
    if (!own) return false;
    Engine::Vector3 away = target() - own->GetTransform().Position();
    away.y = 0;
    if (away.magnitude() <= reach) return true;
    own->KeyMovement(away.normalized(), Varkendel::MovementState::Forward);
    return false;
  };
  const bool reached = Until(arrived, seconds);
  Engine::World::Scope scope(world_);
  // Stops the character after a timeout too, not just on arrival.
  if (Varkendel::BasePlayerCharacterEntity* own = Own()) own->StopMove();
  return reached;
}

bool HeadlessMmo::TakeTheWardensWarp() {
  // A reference that can turn null, since the NPC may go away while frames are stepped.
  Engine::Ref<Varkendel::GameNpcEntity> warden;
  // Polled, as the NPC may not be there in the first frames. If several carry the title, the last
  // one found is kept.
  const auto found = [this, &warden] {
    for (Varkendel::GameNpcEntity* npc : world_.FindObjectsOfType<Varkendel::GameNpcEntity>())
      if (npc->Title() == kWarden) warden = npc;
    return warden.Get() != nullptr;
  };
  if (!Until(found, kWalkSeconds)) return Fail("there is no Warden on this map");
  const auto wardenAt = [&warden] {
    Varkendel::GameNpcEntity* npc = warden.Get();
    return npc ? npc->GetTransform().Position() : Engine::Vector3{};
  };
  // `wardenAt` gives the origin once the Warden is gone, and reaching that point would look like
  // success, hence the second test.
  if (!WalkTo(wardenAt, kTalkingReach, kWalkSeconds) || !warden.Get())
    return Fail("the character did not reach the Warden");
  print_("Mmo: walked up to the Warden at " + Flat(wardenAt()));

  // The dialogs the server shows, kept by the entity's listener until the warp replaces it.
  auto shown = std::make_shared<std::vector<int32_t>>();
  {
    Engine::World::Scope scope(world_);
    // Added before the talk is sent, so the first dialog cannot be missed. The list is shared
    // because the listener stays on the entity after this function returns.
    Own()->onShowNpcDialog.Add([shown](int32_t id) { shown->push_back(id); });
    if (!Own()->CallServerNpcActivate(warden->ObjectId())) return Fail("the talk to the Warden was not sent");
  }
  // The count is a running total: one dialog for the greeting, two once the warp's entry has been
  // chosen.
  const auto answered = [shown](size_t count) { return [shown, count] { return shown->size() >= count; }; };
  if (!Until(answered(1), kDialogSeconds)) return Fail("the Warden did not answer");
  std::optional<uint8_t> warpEntry;
  std::string entryTitle;
  {
    Engine::World::Scope scope(world_);
    auto* greeting = dynamic_cast<NpcDialog*>(Varkendel::GameInstance::NpcDialogs().Find(shown->back()));
    if (!greeting) return Fail("the Warden's dialog is not the game's");
    // The entry is recognised by the type of dialog it leads to, not by its title. Its place in
    // the menu is what gets sent, so a warp in second place sends 1. With several warps the last
    // one wins.
    for (size_t i = 0; i < greeting->menus.size(); ++i) {
      auto* next = dynamic_cast<NpcDialog*>(greeting->menus[i].dialog);
      if (next && next->type == NpcDialogType::Warp) {
        warpEntry = static_cast<uint8_t>(i);
        entryTitle = greeting->menus[i].title;
      }
    }
    if (!warpEntry) return Fail("the Warden offers no warp");
    if (!Own() || !Own()->CallServerSelectNpcDialogMenu(*warpEntry)) return Fail("the warp's choice was not sent");
  }
  print_("Mmo: the Warden offers '" + entryTitle + "'; chosen");
  if (!Until(answered(2), kDialogSeconds)) return Fail("choosing the warp showed nothing");
  // Port and scene are noted before the confirmation goes out, because afterwards the warp may
  // change both.
  const uint16_t fromPort = MapClient()->networkPort;
  std::string fromScene;
  {
    Engine::World::Scope scope(world_);
    fromScene = world_.ActiveScene().Name();
    if (!Own() || !Own()->CallServerSelectNpcDialogMenu(NpcDialog::CONFIRM_MENU_INDEX))
      return Fail("the warp's confirmation was not sent");
  }
  print_("Mmo: the warp is confirmed");
  return ArriveAfterWarp(fromPort, fromScene);
}

bool HeadlessMmo::ArriveAfterWarp(uint16_t fromPort, const std::string& fromScene) {
  // The warp reconnects the map client to the other map's server, which spawns the character
  // again once the central server confirmed it.
  const auto arrived = [this, fromPort, &fromScene] {
    // Port, scene and character must all fit, since they need not change in the same frame. A move
    // from port 6001 to 6002 is not an arrival while the old scene is still active or no character
    // has spawned.
    const Varkendel::MMO::MapNetworkManager* map = MapClient();
    return map && map->networkPort != fromPort && Own() != nullptr && world_.ActiveScene().Name() != fromScene;
  };
  if (!Until(arrived, kArriveSeconds)) return Fail("the warp did not bring the character to another map server");
  Engine::World::Scope scope(world_);
  print_("Mmo: warped to " + world_.ActiveScene().Name() + " as '" + Own()->CharacterName() + "' at " + Where() +
         " (map server port " + std::to_string(MapClient()->networkPort) + ", TLS " +
         (MapClient()->IsClientConnectionSecure() ? "on" : "off") + ")");
  return true;
}

}  // namespace Roadhaven
