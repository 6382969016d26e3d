/*
 * Turns the ad enums into fixed upper-case names for logs and messages. The numbers behind equal
 * names differ between the enums: 2 is InvalidArgument for initialisation, InternalError for
 * loading and NotReady for showing, so a raw number means nothing without its type. The results
 * are string literals, so they are never null and callers need not free or copy them.
 */
#include "engine/services/AdsTypes.h"

namespace Engine {

const char* ToString(AdsInitializationError error) {
  switch (error) {
    case AdsInitializationError::Unknown: return "UNKNOWN";
    case AdsInitializationError::InternalError: return "INTERNAL_ERROR";
    case AdsInitializationError::InvalidArgument: return "INVALID_ARGUMENT";
  }
  // Reached only by a value cast from a number outside the enum. The switch has no default, so
  // compilers that check enum switches can warn when a new enumerator gets no case.
  return "UNKNOWN";
}

const char* ToString(AdsLoadError error) {
  switch (error) {
    case AdsLoadError::Unknown: return "UNKNOWN";
    case AdsLoadError::NotInitialized: return "NOT_INITIALIZED";
    case AdsLoadError::InternalError: return "INTERNAL_ERROR";
    case AdsLoadError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdsLoadError::NoFill: return "NO_FILL";
    case AdsLoadError::Timeout: return "TIMEOUT";
  }
  return "UNKNOWN";
}

const char* ToString(AdsShowError error) {
  switch (error) {
    case AdsShowError::Unknown: return "UNKNOWN";
    case AdsShowError::NotInitialized: return "NOT_INITIALIZED";
    case AdsShowError::NotReady: return "NOT_READY";
    case AdsShowError::VideoPlayerError: return "VIDEO_PLAYER_ERROR";
    case AdsShowError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdsShowError::NoConnection: return "NO_CONNECTION";
    case AdsShowError::AlreadyShowing: return "ALREADY_SHOWING";
    case AdsShowError::InternalError: return "INTERNAL_ERROR";
  }
  return "UNKNOWN";
}

const char* ToString(AdsShowCompletionState state) {
  switch (state) {
    case AdsShowCompletionState::Unknown: return "UNKNOWN";
    case AdsShowCompletionState::Completed: return "COMPLETED";
    case AdsShowCompletionState::Skipped: return "SKIPPED";
  }
  return "UNKNOWN";
}

}  // namespace Engine
