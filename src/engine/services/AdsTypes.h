#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

enum class AdsInitializationError : uint8_t { Unknown = 0, InternalError = 1, InvalidArgument = 2 };
enum class AdsLoadError : uint8_t {
  Unknown = 0,
  NotInitialized = 1,
  InternalError = 2,
  InvalidArgument = 3,
  NoFill = 4,
  Timeout = 5
};
enum class AdsShowError : uint8_t {
  Unknown = 0,
  NotInitialized = 1,
  NotReady = 2,
  VideoPlayerError = 3,
  InvalidArgument = 4,
  NoConnection = 5,
  AlreadyShowing = 6,
  InternalError = 7,
};
// How a shown ad ended: watched to the end, skipped, or the network cannot tell.
enum class AdsShowCompletionState : uint8_t { Unknown = 0, Completed = 1, Skipped = 2 };

const char* ToString(AdsInitializationError error);
const char* ToString(AdsLoadError error);
const char* ToString(AdsShowError error);
const char* ToString(AdsShowCompletionState state);

// Listener callbacks, delivered on the main loop. Callers that may be destroyed before a callback
// arrives capture a Ref, not a raw pointer.
struct AdsInitializationListener {
  std::function<void()> onComplete;
  std::function<void(AdsInitializationError, const std::string& message)> onFailed;
};
struct AdsLoadListener {
  std::function<void(const std::string& unit)> onLoaded;
  std::function<void(const std::string& unit, AdsLoadError, const std::string& message)> onFailed;
};
struct AdsShowListener {
  std::function<void(const std::string& unit)> onStart;
  std::function<void(const std::string& unit)> onClick;
  std::function<void(const std::string& unit, AdsShowCompletionState)> onComplete;
  std::function<void(const std::string& unit, AdsShowError, const std::string& message)> onFailed;
};

// What an ad backend reports; the service hands each report to the main loop.
struct AdsReport {
  enum class Kind : uint8_t {
    InitializationComplete = 0,
    InitializationFailed = 1,
    Loaded = 2,
    LoadFailed = 3,
    ShowStart = 4,
    ShowClick = 5,
    ShowComplete = 6,
    ShowFailed = 7,
  };
  Kind kind = Kind::InitializationComplete;
  std::string unit;
  AdsInitializationError initializationError = AdsInitializationError::Unknown;
  AdsLoadError loadError = AdsLoadError::Unknown;
  AdsShowError showError = AdsShowError::Unknown;
  AdsShowCompletionState state = AdsShowCompletionState::Unknown;
  std::string message;
};

}  // namespace Engine
