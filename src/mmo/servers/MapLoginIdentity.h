#pragma once

#include <string>

namespace Varkendel::MMO {

// What a client's ready message tells a map server about who joins: the user, the access token
// the central server gave it and the character it selected there. The token is a secret: it
// goes to the central server's check and nowhere else, never into a log line.
struct MapLoginIdentity {
  std::string userId;
  std::string accessToken;
  std::string characterId;
};

}  // namespace Varkendel::MMO
