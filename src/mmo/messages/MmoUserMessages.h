/*
 * Declares the payloads of the account requests and their answers as plain structs over
 * BaseAckMessage. A message with fields overrides SerializeData and DeserializeData as a pair,
 * which must agree on the order of the fields.
 */
#pragma once

// A client's account messages with the central server: login (4, 5), register (6, 7), logout
// (8, 9, the header alone) and access-token validation (20, 21). Every answer's error enumeration
// is its nested Error; a value outside it is carried unchanged.

#include <cstdint>
#include <string>

#include "net/messages/GameMessages.h"

namespace Varkendel::MMO {

// The user name goes first on the wire, then the password, as they are held here.
struct RequestUserLoginMessage : BaseAckMessage {
  std::string username;
  std::string password;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

// On the wire the error byte comes first, then the user id and the token, which are sent even when
// the login is refused.
struct ResponseUserLoginMessage : BaseAckMessage {
  enum class Error : uint8_t { None = 0, InvalidUsernameOrPassword = 1, AlreadyLogin = 2 };
  Error error = Error::None;
  std::string userId;
  std::string accessToken;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

struct RequestUserRegisterMessage : BaseAckMessage {
  std::string username;
  std::string password;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

// Its payload is the error byte alone: registering gives no user id or token, so a login has to
// follow.
struct ResponseUserRegisterMessage : BaseAckMessage {
  enum class Error : uint8_t {
    None = 0,
    TooShortUsername = 1,
    TooLongUsername = 2,
    TooShortPassword = 3,
    UsernameAlreadyExisted = 4,
  };
  Error error = Error::None;

  void SerializeData(Engine::NetWriter& writer) const override { writer.WriteByte(static_cast<uint8_t>(error)); }
  // The byte is cast without a range check; the enumeration's fixed uint8_t type can hold it, so
  // an answer of 9 stays 9.
  void DeserializeData(Engine::NetReader& reader) override { error = static_cast<Error>(reader.ReadByte()); }
};

// Adds no fields, so the serialization of BaseAckMessage is used as it is.
struct RequestUserLogoutMessage : BaseAckMessage {};
struct ResponseUserLogoutMessage : BaseAckMessage {};

struct RequestValidateAccessTokenMessage : BaseAckMessage {
  std::string userId;
  std::string accessToken;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

struct ResponseValidateAccessTokenMessage : BaseAckMessage {
  enum class Error : uint8_t { None = 0, InvalidAccessToken = 1 };
  Error error = Error::None;
  std::string userId;
  std::string accessToken;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

}  // namespace Varkendel::MMO
