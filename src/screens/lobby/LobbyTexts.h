#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Varkendel {

// The lobby's translated texts, by their terms.
class LobbyTexts {
 public:
  static constexpr std::string_view kLabelError = "_Error";
  static constexpr std::string_view kErrorCharacterNameTooShort = "_Character name is too short";
  static constexpr std::string_view kErrorCharacterNameTooLong = "_Character name is too long";
  static constexpr std::string_view kErrorNoChosenCharacterToStart = "_Please choose player character to start game";
  static constexpr std::string_view kErrorNoChosenCharacterToDelete = "_Please choose player character to delete";
  static constexpr std::string_view kErrorCharacterNotDeleted = "_The character could not be deleted";
  static constexpr std::string_view kDeleteCharacterLabel = "_Delete character and progress";
  static constexpr std::string_view kDeleteCharacterDescription = "_Are you sure you want to delete character?";
  static constexpr std::string_view kErrorNoChosenHostToJoin = "_Please choose a host to join";
  static constexpr std::string_view kFormatLevel = "_Level:";

  static std::string Translate(std::string_view term);
  // A level in the windows' number form inside the translated level format; a format without
  // its argument gets the number after it ("Level: 1 234").
  static std::string LevelText(int64_t level);
  // The error dialog of the lobby: the error title, the text of `term` and only the okay button.
  static void ShowError(std::string_view term);
};

}  // namespace Varkendel
