/*
 * Plays the central server's half of a scripted multi-server session, from the connection to the
 * logout, with the map servers' steps in between. Run chains the steps and stops at the first that
 * returns false. Each request goes through Ask, which turns an answer's callback into a plain
 * return value by stepping frames in Until. Two listeners write a lost connection into `lost_`,
 * which ends the current wait and those after it, and `onMap_` tells them which connection
 * matters. Frames are stepped outside the world scopes opened here, so a scope covers only the
 * calls around it.
 */
#include "app/HeadlessMmo.h"

#include <memory>
#include <utility>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mmo/client/CentralNetworkManager.h"
#include "mmo/client/MMOClientInstance.h"
#include "mmo/messages/MmoCharacterMessages.h"
#include "mmo/messages/MmoUserMessages.h"

namespace Roadhaven {

namespace {

using Code = Engine::AckResponseCode;
using Varkendel::MMO::MMOClientInstance;

// Seconds a connection or one request's answer is waited for.
constexpr int kAnswerSeconds = 30;
// A selection the central server answers "map not ready" (its map servers still starting) is
// asked again this often, this many times.
constexpr int kSelectRetrySeconds = 2;
// The 15th refusal is final, so there are at most 14 pauses of 2 seconds, 28 seconds of frames,
// besides the time the answers take.
constexpr int kSelectTries = 15;

// What Ask returns. The answer type must be default-constructible and copyable, because the value
// exists before an answer arrives and is copied out at the end.
template <class TAnswer>
struct Heard {
  bool heard = false;
  Code code = Code::Default;
  TAnswer answer;
};

// There is no default case, so a compiler that checks enum switches can point out an error added
// later. None and unlisted values get the general sentence at the end. The three functions below
// follow the same pattern.
const char* LoginRefusal(Varkendel::MMO::ResponseUserLoginMessage::Error error) {
  using E = Varkendel::MMO::ResponseUserLoginMessage::Error;
  switch (error) {
    case E::InvalidUsernameOrPassword: return "wrong user name or password";
    case E::AlreadyLogin: return "the user was logged in elsewhere; both logins are ended, log in again";
    case E::None: break;
  }
  return "the server could not log the user in";
}

const char* RegisterRefusal(Varkendel::MMO::ResponseUserRegisterMessage::Error error) {
  using E = Varkendel::MMO::ResponseUserRegisterMessage::Error;
  switch (error) {
    case E::TooShortUsername: return "the user name is too short";
    case E::TooLongUsername: return "the user name is too long";
    case E::TooShortPassword: return "the password is too short or too long";
    case E::UsernameAlreadyExisted: return "the user name is taken";
    case E::None: break;
  }
  return "the server could not register the user";
}

const char* CreateRefusal(Varkendel::MMO::ResponseCreateCharacterMessage::Error error) {
  using E = Varkendel::MMO::ResponseCreateCharacterMessage::Error;
  switch (error) {
    case E::NotLoggedin: return "not logged in";
    case E::InvalidData: return "the character's class or figure is not the game's";
    case E::TooShortCharacterName: return "the name is too short";
    case E::TooLongCharacterName: return "the name is too long";
    case E::CharacterNameAlreadyExisted: return "the name is taken";
    case E::None: break;
  }
  return "the server could not create it";
}

const char* SelectRefusal(Varkendel::MMO::ResponseSelectCharacterMessage::Error error) {
  using E = Varkendel::MMO::ResponseSelectCharacterMessage::Error;
  switch (error) {
    case E::NotLoggedin: return "not logged in";
    case E::AlreadySelectCharacter: return "a character is already selected";
    case E::InvalidCharacterData: return "the character is not the user's";
    // Printed only once the retries in SelectAndGo are used up.
    case E::MapNotReady: return "its map has no map server";
    case E::None: break;
  }
  return "the server could not select it";
}

std::string Endpoint(const std::string& address, int32_t port) { return address + ":" + std::to_string(port); }

}  // namespace

// The world is held by reference and must outlive this object.
HeadlessMmo::HeadlessMmo(Engine::World& world, HeadlessMmoSettings settings, std::function<void()> pace, Print print)
    : world_(world), settings_(std::move(settings)), pace_(std::move(pace)), print_(std::move(print)) {
  // Filled in once here, so the later steps can use the name without testing for an empty one.
  if (settings_.characterName.empty()) settings_.characterName = settings_.user;
  Engine::World::Scope scope(world_);
  // The client's data is static and so outlives an instance. Starting from cleared data keeps an
  // earlier session's values out of LogIn's check of the user id.
  MMOClientInstance::ClearClientData();
  // The client instance and its central-server manager, kept across the scenes the map servers
  // load, as the multi-server lobby holds them.
  Engine::GameObject* root = Engine::GameObject::Create(world_, "MmoClient");
  // The object stays inactive until the TLS settings and the link to the manager are in place, so
  // nothing becomes active half configured.
  root->SetActive(false);
  auto* central = root->AddComponent<Varkendel::MMO::CentralNetworkManager>();
  central->tls.enabled = true;
  central->tls.authorityFile = settings_.authorityFile;
  client_ = root->AddComponent<MMOClientInstance>();
  client_->centralNetworkManager = central;
  root->SetActive(true);
  // Counts only until the character goes to a map server, and not when this side closed the
  // connection. The first loss is kept, since later ones are often its consequences. The handler
  // holds `this`, so the destructor has to remove it.
  centralLostHandle_ = client_->onCentralClientDisconnected.Add([this](Engine::DisconnectInfo info) {
    if (!onMap_ && info.reason != Engine::DisconnectReason::DisconnectPeerCalled && lost_.empty())
      lost_ =
          std::string("the central server's connection was lost (") + Engine::DisconnectReasonName(info.reason) + ")";
  });
  // The counterpart for the time on a map server. LogOut clears `onMap_` before it stops the map
  // client, so leaving on purpose is not recorded as a loss.
  mapLostHandle_ = client_->onMapClientDisconnected.Add([this](Engine::DisconnectInfo info) {
    if (onMap_ && lost_.empty())
      lost_ = std::string("the map server's connection was lost (") + Engine::DisconnectReasonName(info.reason) + ")";
  });
}

// Does nothing when the client is gone or another instance has become the singleton, because the
// static data cleared at the end would then be that one's. The handlers are removed before the
// clients stop, so closing the connections cannot call back into an object being destroyed.
HeadlessMmo::~HeadlessMmo() {
  Engine::World::Scope scope(world_);
  if (!client_ || MMOClientInstance::Singleton() != client_.Get()) return;
  client_->onCentralClientDisconnected.Remove(centralLostHandle_);
  client_->onMapClientDisconnected.Remove(mapLostHandle_);
  client_->StopMapClient();
  client_->StopCentralClient();
  MMOClientInstance::ClearClientData();
}

// Game time advances by the same 1/60 second however long `pace_` takes. Without a pacer the
// frames run as fast as they can.
void HeadlessMmo::StepFrame() {
  world_.Step(kStep);
  if (pace_) pace_();
}

// Time is counted in frames: 30 seconds are 1800 steps. The condition is tested before each step
// and once more after the last, so a result that arrives with the final frame still counts. It
// runs inside the world's scope, at most once per frame, which lets a condition also send that
// frame's input. A lost connection gives false even if the condition would hold.
bool HeadlessMmo::Until(const std::function<bool()>& done, int seconds) {
  for (int frame = 0; frame < seconds * 60 && lost_.empty(); ++frame) {
    {
      Engine::World::Scope scope(world_);
      if (done()) return true;
    }
    StepFrame();
  }
  Engine::World::Scope scope(world_);
  return lost_.empty() && done();
}

// Returns false so that a step can end with `return Fail(...)`. A recorded loss is added after the
// reason, as in "the Warden did not answer: the map server's connection was lost (...)".
bool HeadlessMmo::Fail(const std::string& why) {
  print_("Mmo: failed: " + (lost_.empty() ? why : why + ": " + lost_));
  return false;
}

namespace {

// Sends one request (given its answer's callback) and waits for the answer.
template <class TAnswer, class Send, class Wait>
Heard<TAnswer> Ask(Engine::World& world, Send send, Wait wait) {
  // Shared with the callback, because an answer may still come after the wait was given up and
  // this function has returned; it then writes into memory the callback keeps alive.
  auto heard = std::make_shared<Heard<TAnswer>>();
  {
    Engine::World::Scope scope(world);
    send([heard](Code code, const TAnswer& answer) {
      heard->heard = true;
      heard->code = code;
      heard->answer = answer;
    });
  }
  // The wait also fails when the connection is lost, so callers see Timeout for both, and Fail
  // adds the loss to their message.
  if (!wait([heard] { return heard->heard; })) heard->code = Code::Timeout;
  return *heard;
}

}  // namespace

// The order is fixed: the id and name that ChooseCharacter fills in are used by the steps after
// it, and Walk relies on the character Arrive waited for. A failed step skips LogOut and leaves
// closing the connections to the destructor.
bool HeadlessMmo::Run() {
  if (!ConnectToCentral() || !LogIn()) return false;
  std::string characterId;
  std::string name;
  if (!ChooseCharacter(characterId, name) || !SelectAndGo(characterId, name) || !Arrive(name) || !Walk()) return false;
  if (settings_.warp && !TakeTheWardensWarp()) return false;
  return LogOut();
}

bool HeadlessMmo::ConnectToCentral() {
  const std::string where = Endpoint(settings_.centralAddress, settings_.centralPort);
  {
    Engine::World::Scope scope(world_);
    client_->StartCentralClient(settings_.centralAddress, settings_.centralPort);
  }
  // The start above only begins the connection, so its completion is polled for.
  if (!Until([this] { return client_->IsConnectedToCentralServer(); }, kAnswerSeconds))
    return Fail("cannot reach the central server at " + where + " over TLS");
  print_("Mmo: connected to the central server at " + where + " over TLS");
  return true;
}

bool HeadlessMmo::LogIn() {
  using namespace Varkendel::MMO;
  // Adapts Until to the one-argument wait Ask expects, with the time limit fixed.
  const auto wait = [this](const std::function<bool()>& done) { return Until(done, kAnswerSeconds); };
  // A refused registration ends the road. With `registerFirst` set, a name that is already taken
  // does not fall through to the login.
  if (settings_.registerFirst) {
    const auto registered = Ask<ResponseUserRegisterMessage>(
        world_, [this](auto done) { client_->RequestUserRegister(settings_.user, settings_.password, done); }, wait);
    if (registered.code == Code::Timeout) return Fail("the central server did not answer the registration");
    if (registered.code != Code::Success)
      return Fail("the central server refused to register '" + settings_.user +
                  "': " + RegisterRefusal(registered.answer.error));
    print_("Mmo: registered '" + settings_.user + "'");
  }
  const auto login = Ask<ResponseUserLoginMessage>(
      world_, [this](auto done) { client_->RequestUserLogin(settings_.user, settings_.password, done); }, wait);
  // Tested apart from a refusal because without an answer there is no error to explain.
  if (login.code == Code::Timeout) return Fail("the central server did not answer the login");
  // Success without a user id is treated as a refusal too, since LogOut later identifies the login
  // by that id and its token.
  if (login.code != Code::Success || MMOClientInstance::UserId.empty())
    return Fail("the central server refused the login of '" + settings_.user +
                "': " + LoginRefusal(login.answer.error));
  print_("Mmo: logged in as '" + settings_.user + "'");
  return true;
}

// Both results are written only when the step succeeds.
bool HeadlessMmo::ChooseCharacter(std::string& characterId, std::string& name) {
  using namespace Varkendel::MMO;
  const auto wait = [this](const std::function<bool()>& done) { return Until(done, kAnswerSeconds); };
  const auto list = [&] {
    return Ask<ResponseCharactersMessage>(
        world_, [this](auto done) { client_->RequestCharacters(done); }, wait);
  };
  auto characters = list();
  if (characters.code != Code::Success) return Fail("the central server did not list the characters");
  if (characters.answer.characters.empty()) {
    print_("Mmo: no character yet; creating '" + settings_.characterName + "'");
    PlayerCharacterData record;
    record.SetCharacterName(settings_.characterName);
    {
      // The game's first class and figure, as the creation window offers them first.
      Engine::World::Scope scope(world_);
      const auto& classes = Varkendel::GameInstance::PlayerCharacters();
      const auto& figures = Varkendel::GameInstance::PlayerCharacterEntities();
      if (classes.Empty() || figures.Empty()) return Fail("the game has no character class or figure to create with");
      // The ids are the keys of the first entries, so both tables were checked for being empty
      // before `begin()` is read.
      record.SetDataId(classes.begin()->first);
      record.SetEntityId(figures.begin()->first);
    }
    const auto created = Ask<ResponseCreateCharacterMessage>(
        world_, [this, &record](auto done) { client_->RequestCreateCharacter(record, done); }, wait);
    if (created.code != Code::Success)
      return Fail("the central server did not create '" + settings_.characterName +
                  "': " + CreateRefusal(created.answer.error));
    // The record sent carries no id set here, so the list is asked for again and the new
    // character's id is taken from it.
    characters = list();
    if (characters.code != Code::Success || characters.answer.characters.empty())
      return Fail("the central server did not list the character it created");
  }
  std::string names;
  for (const auto& character : characters.answer.characters)
    names += (names.empty() ? "" : ", ") + character->CharacterName();
  print_("Mmo: characters: " + names);
  // The first character listed is played, whatever `characterName` says; that setting matters only
  // for creation. An account with A and B plays A even when B is named.
  characterId = characters.answer.characters.front()->Id();
  name = characters.answer.characters.front()->CharacterName();
  return true;
}

bool HeadlessMmo::SelectAndGo(const std::string& characterId, const std::string& name) {
  using namespace Varkendel::MMO;
  const auto wait = [this](const std::function<bool()>& done) { return Until(done, kAnswerSeconds); };
  for (int attempt = 1;; ++attempt) {
    const auto selected = Ask<ResponseSelectCharacterMessage>(
        world_, [this, &characterId](auto done) { client_->RequestSelectCharacter(characterId, done); }, wait);
    if (selected.code == Code::Success) {
      const ResponseSelectCharacterMessage& at = selected.answer;
      print_("Mmo: selected '" + name + "': map '" + at.sceneName + "' at " +
             Endpoint(at.networkAddress, at.networkPort));
      // Set before the map client starts, so a loss during its connection already counts, while
      // the central connection may go from here on.
      onMap_ = true;
      Engine::World::Scope scope(world_);
      client_->StartMapClient(at.sceneName, at.networkAddress, at.networkPort);
      return true;
    }
    if (selected.code == Code::Timeout) return Fail("the central server did not answer the selection");
    // Only "map not ready" is worth another try. The pause below waits on a condition that never
    // holds, which makes it 120 frames long. A connection lost meanwhile cuts it short, and the
    // next request then ends as a timeout.
    if (selected.answer.error != ResponseSelectCharacterMessage::Error::MapNotReady || attempt >= kSelectTries)
      return Fail("the central server did not select '" + name + "': " + SelectRefusal(selected.answer.error));
    // Its map server may still be starting: asked again in a moment.
    Until([] { return false; }, kSelectRetrySeconds);
  }
}

bool HeadlessMmo::LogOut() {
  using namespace Varkendel::MMO;
  {
    Engine::World::Scope scope(world_);
    // Cleared first, so the stop below is not taken for a loss; from here a lost central
    // connection ends the waits again.
    onMap_ = false;
    client_->StopMapClient();
  }
  print_("Mmo: left the map server");
  // The central client was let go on arrival: back to it with the login's token, as the lobby's
  // return does, to end the login there.
  {
    Engine::World::Scope scope(world_);
    client_->StartCentralClient(MMOClientInstance::SelectedCentralAddress, MMOClientInstance::SelectedCentralPort);
  }
  if (!Until([this] { return client_->IsConnectedToCentralServer(); }, kAnswerSeconds))
    return Fail("cannot reach the central server again to log out");
  const auto wait = [this](const std::function<bool()>& done) { return Until(done, kAnswerSeconds); };
  // This is a new connection, so the user id and token are presented on it before the logout is
  // asked for.
  const auto valid = Ask<ResponseValidateAccessTokenMessage>(
      world_,
      [this](auto done) {
        client_->RequestValidateAccessToken(MMOClientInstance::UserId, MMOClientInstance::AccessToken, done);
      },
      wait);
  if (valid.code != Code::Success) return Fail("the central server no longer knows the login");
  const auto out = Ask<ResponseUserLogoutMessage>(
      world_, [this](auto done) { client_->RequestUserLogout(done); }, wait);
  if (out.code != Code::Success) return Fail("the central server did not answer the logout");
  print_("Mmo: logged out");
  Engine::World::Scope scope(world_);
  client_->StopCentralClient();
  return true;
}

}  // namespace Roadhaven
