/*
 * Has the central server check each joining player, and sends saves and warps over the same
 * register. Admit notes the connection in waiting_ with a check number; the answer either moves it
 * to admitted_ and leads to onWarpArrival and onSpawn, or ends in onRefuse. PlayerLeft clears both
 * notes, which makes an answer still under way count for nothing. The answers arrive later through
 * closures that hold a weak pointer to alive_, so they do nothing once the admission object is
 * gone.
 */
#include "mmo/servers/MapPlayerAdmission.h"

#include <exception>
#include <utility>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/Log.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/messages/MmoLoginIdentity.h"
#include "mmo/messages/MmoMapPlayerMessages.h"
#include "mmo/servers/CentralAppServerRegister.h"

namespace Varkendel::MMO {

namespace {

using Code = Engine::AckResponseCode;
using Types = MMOMessageTypes;

const Engine::Logger& AdmissionLog() {
  static const Engine::Logger log{"MapPlayerAdmission"};
  return log;
}

// Hands an answer to its waiting request once it reads whole; a malformed one throws and is
// dropped by the pump (the request then times out).
template <class TAnswer>
void RegisterAnswer(CentralAppServerRegister& reg, uint16_t id) {
  // The trial read uses a reader of its own over the remaining bytes, so message.reader has not
  // moved when ResolveRequest gets the message. The handler holds the register and not the
  // admission object, so it does not depend on that object's life.
  reg.RegisterClientMessage(id, [&reg](Engine::NetMessage& message) {
    Engine::NetReader probe(message.reader.RemainingBytes());
    TAnswer whole;
    whole.Deserialize(probe);
    reg.ResolveRequest(message);
  });
}

// Without a reader, as when no answer came, the result is a default answer that carries just the
// code. Callers can therefore look at responseCode in either case.
template <class TAnswer>
TAnswer ReadAnswer(Code code, Engine::NetReader* reader) {
  TAnswer answer;
  if (reader) answer.DeserializeData(*reader);  // read whole before it was handed on
  answer.responseCode = code;
  return answer;
}

// None, or a number outside the enum, names no reason for a refusal and ends as NoAnswer.
MapPlayerAdmission::RefuseReason ReasonOf(ResponseValidateMapPlayerMessage::Error error) {
  using E = ResponseValidateMapPlayerMessage::Error;
  using R = MapPlayerAdmission::RefuseReason;
  switch (error) {
    case E::InvalidAccessToken: return R::InvalidAccessToken;
    case E::NotOwner: return R::NotOwner;
    case E::NotSelectedForThisMap: return R::NotSelectedForThisMap;
    case E::NoSuchCharacter: return R::NoSuchCharacter;
    case E::None: break;
  }
  return R::NoAnswer;
}

}  // namespace

const char* MapPlayerAdmission::ReasonName(RefuseReason reason) {
  switch (reason) {
    case RefuseReason::NotRegistered: return "NotRegistered";
    case RefuseReason::AlreadyWaiting: return "AlreadyWaiting";
    case RefuseReason::InvalidAccessToken: return "InvalidAccessToken";
    case RefuseReason::NotOwner: return "NotOwner";
    case RefuseReason::NotSelectedForThisMap: return "NotSelectedForThisMap";
    case RefuseReason::NoSuchCharacter: return "NoSuchCharacter";
    case RefuseReason::NoAnswer: return "NoAnswer";
  }
  return "Unknown";
}

// The answer types are registered before a request can go out. The two warp answers have the same
// form but separate ids, so each needs its own handler.
MapPlayerAdmission::MapPlayerAdmission(CentralAppServerRegister& reg, std::string mapId)
    : register_(reg), mapId_(std::move(mapId)), alive_(std::make_shared<bool>(true)) {
  RegisterAnswer<ResponseValidateMapPlayerMessage>(register_, Types::ResponseValidateMapPlayer);
  RegisterAnswer<ResponseSaveMapCharacterMessage>(register_, Types::ResponseSaveMapCharacter);
  RegisterAnswer<ResponseWarpMapCharacterMessage>(register_, Types::ResponseWarpMapCharacter);
  RegisterAnswer<ResponseWarpMapCharacterMessage>(register_, Types::ResponseWarpMapCharacterToInstance);
}

// The closures test whether their weak pointer has expired, which happens when the member alive_,
// the only owner of the flag, is destroyed right after this body. Keeping another shared copy of
// it would defeat that test.
MapPlayerAdmission::~MapPlayerAdmission() { *alive_ = false; }

void MapPlayerAdmission::Refuse(Engine::ConnectionId connection, RefuseReason reason) {
  if (onRefuse) onRefuse(connection, reason);
}

// Gathers evidence that the character has been played; a single find ends the search and leaves
// the record alone. A level 1 character with no health, gold or items and an attribute at amount 0
// is set up, while the same one with that attribute at 3 is not. Zero health alone proves nothing,
// as the other values are checked too.
bool MapPlayerAdmission::SetUpIfNeverPlayed(PlayerCharacterData& character) {
  // Reading a record fills in the game's attributes at 0 and an empty weapon set: those count as
  // nothing.
  bool holdsNothing = character.CurrentHp() == 0 && character.Exp() == 0 && character.Gold() == 0 &&
                      character.Level() <= 1 && character.EquipItems().Count() == 0 &&
                      character.NonEquipItems().Count() == 0;
  for (size_t i = 0; holdsNothing && i < character.Attributes().Count(); ++i)
    holdsNothing = !character.Attributes().At(i) || character.Attributes().At(i)->amount == 0;
  for (size_t i = 0; holdsNothing && i < character.Skills().Count(); ++i)
    holdsNothing = !character.Skills().At(i) || character.Skills().At(i)->level == 0;
  for (size_t i = 0; holdsNothing && i < character.SelectableWeaponSets().Count(); ++i) {
    const EquipWeaponsPtr& set = character.SelectableWeaponSets().At(i);
    holdsNothing =
        !set || ((!set->rightHand || set->rightHand->dataId == 0) && (!set->leftHand || set->leftHand->dataId == 0));
  }
  if (!holdsNothing || !GameInstance::PlayerCharacters().ContainsKey(character.DataId())) return false;
  // The place is kept aside and written back after the set-up, so the character stays where it was
  // stored whatever the set-up writes there.
  const std::string map = character.CurrentMapName();
  const Engine::Vector3 position = character.CurrentPosition();
  const Engine::Vector3 rotation = character.CurrentRotation();
  // The set-up only adds to the lists.
  character.Attributes().Clear();
  character.Skills().Clear();
  character.SelectableWeaponSets().Clear();
  PlayerCharacterDataExtension::SetNewPlayerCharacterData(character, character.CharacterName(), character.DataId(),
                                                          character.EntityId());
  character.SetCurrentMapName(map);
  character.SetCurrentPosition(position);
  character.SetCurrentRotation(rotation);
  return true;
}

// Starts the check and returns; the decision falls in the closure below once the answer is in.
// Only a second identity or a missing registration is refused right here.
void MapPlayerAdmission::Admit(Engine::ConnectionId connection, const MapLoginIdentity& identity) {
  const std::string who = "user " + identity.userId + "'s character " + identity.characterId;
  if (waiting_.count(connection) || admitted_.count(connection)) {
    // One identity per connection: a second one ends the player's stay, first check and all.
    AdmissionLog().Warning("connection " + std::to_string(connection) + " sent a second identity (" + who +
                           "); refused");
    // With the waiting entry gone, the answer to the first check finds nothing to match and spawns
    // nobody.
    waiting_.erase(connection);
    admitted_.erase(connection);
    Refuse(connection, RefuseReason::AlreadyWaiting);
    return;
  }
  if (!register_.IsRegisteredToCentralServer()) {
    AdmissionLog().Warning("refused " + who +
                           ": this map server is not registered at the central server yet, so nobody can be checked");
    Refuse(connection, RefuseReason::NotRegistered);
    return;
  }
  // The number tells apart checks on the same connection id. If connection 5 waits with check 1,
  // leaves, and a new player on 5 waits with check 2, the answer to check 1 finds 2 in waiting_
  // and is dropped.
  const uint64_t check = nextCheck_++;
  waiting_[connection] = check;
  RequestValidateMapPlayerMessage request;
  request.userId = identity.userId;
  request.accessToken = identity.accessToken;
  request.characterId = identity.characterId;
  request.mapId = mapId_;
  const std::weak_ptr<bool> alive = alive_;
  // The closure that writes the request refers to a local, so it must run before Admit returns.
  // The one for the answer runs later and therefore holds copies.
  register_.ClientSendRequest(
      Types::RequestValidateMapPlayer, [&request](Engine::NetWriter& writer) { request.SerializeData(writer); },
      // The token stays out of the closure: it went with the request and is needed no more.
      [this, alive, connection, check, userId = identity.userId, characterId = identity.characterId](
          Code code, Engine::NetReader* reader) {
        // This comes before any member is touched, since the object behind this may no longer
        // exist.
        if (alive.expired()) return;
        const auto answer = ReadAnswer<ResponseValidateMapPlayerMessage>(code, reader);
        const auto found = waiting_.find(connection);
        if (found == waiting_.end() || found->second != check) return;  // the player left meanwhile
        // The entry is removed before any callback runs, so a callback that calls PlayerLeft or
        // Admit meets settled state.
        waiting_.erase(found);
        const std::string who = "user " + userId + "'s character " + characterId;
        // Success alone is not enough: the answer must bring a character, and its id must be the
        // one asked for.
        if (code == Code::Success && answer.character && answer.character->Id() == characterId) {
          AdmissionLog().Info("the central server confirmed " + who);
          admitted_.insert(connection);
          // The set-up changes the record in place before either callback, so both see the
          // character as it will play.
          if (SetUpIfNeverPlayed(*answer.character))
            AdmissionLog().Info("character " + characterId + " plays for the first time: it starts as a new character");
          if (answer.warpArrival && onWarpArrival) onWarpArrival(connection, *answer.character);
          if (onSpawn) onSpawn(connection, answer.character);
          return;
        }
        // Only an Error answer carries the central server's own reason. A timeout, or a success
        // without the right character, becomes NoAnswer.
        const RefuseReason reason = code == Code::Error ? ReasonOf(answer.error) : RefuseReason::NoAnswer;
        AdmissionLog().Warning("refused " + who + ": " + ReasonName(reason));
        Refuse(connection, reason);
      });
}

// Both entries must go: one left in either set would make Admit take the next player on this
// connection id for a second identity.
void MapPlayerAdmission::PlayerLeft(Engine::ConnectionId connection) {
  waiting_.erase(connection);
  admitted_.erase(connection);
}

void MapPlayerAdmission::Save(const IPlayerCharacterData& character) {
  // Copied because the closure for the answer logs it later, when the character may be gone.
  const std::string id = character.Id();
  if (!register_.IsRegisteredToCentralServer()) {
    AdmissionLog().Error("cannot save character " + id + ": this map server is not registered at the central server");
    return;
  }
  // RequestSaveMapCharacterMessage's layout, written from the live record without a copy.
  Engine::NetWriter payload;
  // The record is written to a buffer first, so if it throws, nothing has been sent and
  // savesWaiting_ has not been raised.
  try {
    payload.WriteBool(true);
    PlayerCharacterDataNetForm::SerializeCharacterData(character, payload);
  } catch (const std::exception& e) {
    AdmissionLog().Error("cannot save character " + id + ": " + e.what());
    return;
  }
  const std::weak_ptr<bool> alive = alive_;
  // Raised before sending, because the count is unsigned: an answer handled during the call would
  // otherwise lower 0 and wrap around to a huge number.
  ++savesWaiting_;
  register_.ClientSendRequest(
      Types::RequestSaveMapCharacter,
      [&payload](Engine::NetWriter& writer) {
        writer.WriteBytes({payload.Data(), payload.Length()});
      },
      [this, alive, id](Code code, Engine::NetReader* reader) {
        if (alive.expired()) return;
        // Lowered before the code is looked at, so a refused or unanswered save also counts as
        // finished. Two saves, one stored and one timed out, bring the count from 2 back to 0.
        --savesWaiting_;
        const auto answer = ReadAnswer<ResponseSaveMapCharacterMessage>(code, reader);
        if (code == Code::Success) return;
        if (code == Code::Error)
          AdmissionLog().Error("the central server refused the save of character " + id + " (error " +
                               std::to_string(static_cast<int>(answer.error)) + ")");
        else AdmissionLog().Error("the save of character " + id + " got no answer from the central server");
      });
}

// Without a registration, done is called before this method returns, so the caller must have its
// own state ready beforehand. Otherwise it is called when the answer is handled.
void MapPlayerAdmission::Warp(const RequestWarpMapCharacterMessage& request, bool toInstance, WarpCallback done) {
  if (!register_.IsRegisteredToCentralServer()) {
    ResponseWarpMapCharacterMessage none;
    none.responseCode = Code::Timeout;
    if (done) done(none);
    return;
  }
  const std::weak_ptr<bool> alive = alive_;
  // toInstance changes only the message type; the request's content is written the same way for
  // both.
  register_.ClientSendRequest(
      toInstance ? Types::RequestWarpMapCharacterToInstance : Types::RequestWarpMapCharacter,
      [&request](Engine::NetWriter& writer) { request.SerializeData(writer); },
      [alive, done = std::move(done)](Code code, Engine::NetReader* reader) {
        // An empty done is allowed, and the answer is then dropped. The closure uses no member of
        // this class; the alive test keeps done from running after the admission object has ended.
        if (alive.expired() || !done) return;
        done(ReadAnswer<ResponseWarpMapCharacterMessage>(code, reader));
      });
}

}  // namespace Varkendel::MMO
