#pragma once

#include <string>
#include <string_view>

#include "engine/net/NetTypes.h"

namespace Varkendel::MMO {

// The error dialogs of the multi-server windows: the error title, a text and only the okay
// button, through the shared dialog service.
class MmoAnswerDialog {
 public:
  // Shown for an answer without a valid code and for a request the client would not send.
  static constexpr std::string_view kGenericErrorTerm = "_The server could not do that, please try again";

  static void ShowError(const std::string& text);
  // Whether the answer is a success; otherwise shows its dialog: the connection time-out, the
  // text for the answer's error (`errorText`, empty for an error value without one) or the
  // generic error.
  static bool Check(Engine::AckResponseCode code, const std::string& errorText);
};

}  // namespace Varkendel::MMO
