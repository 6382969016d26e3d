/*
 * Keeps one process-wide factory behind a mutex and builds save systems from it.
 */
#include "definitions/core/BaseGameSaveSystem.h"

#include <mutex>
#include <utility>

namespace {

std::mutex& FactoryMutex() {
  static std::mutex mutex;
  return mutex;
}

BaseGameSaveSystem::Factory& DefaultFactory() {
  static BaseGameSaveSystem::Factory factory;
  return factory;
}

}  // namespace

void BaseGameSaveSystem::SetDefaultFactory(Factory factory) {
  const std::lock_guard lock(FactoryMutex());
  DefaultFactory() = std::move(factory);
}

std::unique_ptr<BaseGameSaveSystem> BaseGameSaveSystem::MakeDefault() {
  Factory factory;
  {
    const std::lock_guard lock(FactoryMutex());
    // Copied under the lock but called after it is released, so a factory may itself call
    // SetDefaultFactory without deadlock.
    factory = DefaultFactory();
  }
  return factory ? factory() : nullptr;
}
