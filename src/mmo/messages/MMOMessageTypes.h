#pragma once

#include <cstdint>

namespace Varkendel::MMO {

// The message ids of the multi-server layer (central server, app servers, map and chat servers,
// clients). 24 and 25 are reserved and 28 is not assigned.
struct MMOMessageTypes {
  static constexpr uint16_t RequestAppServerRegister = 0;
  static constexpr uint16_t ResponseAppServerRegister = 1;
  static constexpr uint16_t RequestAppServerAddress = 2;
  static constexpr uint16_t ResponseAppServerAddress = 3;
  static constexpr uint16_t RequestUserLogin = 4;
  static constexpr uint16_t ResponseUserLogin = 5;
  static constexpr uint16_t RequestUserRegister = 6;
  static constexpr uint16_t ResponseUserRegister = 7;
  static constexpr uint16_t RequestUserLogout = 8;
  static constexpr uint16_t ResponseUserLogout = 9;
  static constexpr uint16_t RequestCharacters = 10;
  static constexpr uint16_t ResponseCharacters = 11;
  static constexpr uint16_t RequestCreateCharacter = 12;
  static constexpr uint16_t ResponseCreateCharacter = 13;
  static constexpr uint16_t RequestDeleteCharacter = 14;
  static constexpr uint16_t ResponseDeleteCharacter = 15;
  static constexpr uint16_t RequestSelectCharacter = 16;
  static constexpr uint16_t ResponseSelectCharacter = 17;
  static constexpr uint16_t RequestSpawnMap = 18;
  static constexpr uint16_t ResponseSpawnMap = 19;
  static constexpr uint16_t RequestValidateAccessToken = 20;
  static constexpr uint16_t ResponseValidateAccessToken = 21;
  static constexpr uint16_t UpdateMapUser = 22;
  static constexpr uint16_t Chat = 23;
  static constexpr uint16_t RequestFacebookLogin = 24;    // reserved
  static constexpr uint16_t RequestGooglePlayLogin = 25;  // reserved
  static constexpr uint16_t UpdatePartyMember = 26;
  static constexpr uint16_t UpdateParty = 27;
  static constexpr uint16_t UpdateGuildMember = 29;
  static constexpr uint16_t UpdateGuild = 30;
  // 32 to 63 are the engine's own (Engine::NetMessageIds): the ids above 30 go on from 64.
  static constexpr uint16_t RequestValidateMapPlayer = 64;
  static constexpr uint16_t ResponseValidateMapPlayer = 65;
  static constexpr uint16_t RequestSaveMapCharacter = 66;
  static constexpr uint16_t ResponseSaveMapCharacter = 67;
  // A map server's warp of a player to the map server of another map (68, 69), and to a new
  // instance of a map that a map spawner starts for it (70, 71; the same payloads); 72 to 74 are
  // free.
  static constexpr uint16_t RequestWarpMapCharacter = 68;
  static constexpr uint16_t ResponseWarpMapCharacter = 69;
  static constexpr uint16_t RequestWarpMapCharacterToInstance = 70;
  static constexpr uint16_t ResponseWarpMapCharacterToInstance = 71;
  // The chat tickets (MmoChatTicketMessages.h), allotted 35 to 40 among the multi-server
  // requests above 30. Ids 32 to 63 carry the engine's own traffic, so these travel 40 higher:
  // 75 to 80.
  static constexpr uint16_t RequestChatTicket = 75;
  static constexpr uint16_t ResponseChatTicket = 76;
  static constexpr uint16_t RequestChatLink = 77;
  static constexpr uint16_t ResponseChatLink = 78;
  static constexpr uint16_t RequestCheckChatTicket = 79;
  static constexpr uint16_t ResponseCheckChatTicket = 80;
};

}  // namespace Varkendel::MMO
