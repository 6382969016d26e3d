#pragma once

#include "engine/net/NetTypes.h"

namespace Varkendel::MMO {

// How a window reads the code a central-server answer reached its callback with: only Success is
// success; Timeout and Error have their own texts; Default (a request the client refused to send,
// or an answer without a valid code) and any unknown code are a failure shown with the generic
// error text.
enum class MmoAnswerKind { Success, Timeout, Error, Failed };

inline MmoAnswerKind KindOfAnswer(Engine::AckResponseCode code) {
  switch (code) {
    case Engine::AckResponseCode::Success: return MmoAnswerKind::Success;
    case Engine::AckResponseCode::Timeout: return MmoAnswerKind::Timeout;
    case Engine::AckResponseCode::Error: return MmoAnswerKind::Error;
    default: return MmoAnswerKind::Failed;
  }
}

}  // namespace Varkendel::MMO
