/*
 * Registers two component types with the content system through a shared helper, behind a
 * process-wide once guard.
 */
#include "net/interest/InterestComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "net/interest/GridManager.h"
#include "net/interest/GridVisibleChecker.h"

namespace Porvane {
namespace {

template <class T>
void Add(const char* name) {
  static_assert(Engine::HasFields<T>);
  // A name that is already registered keeps its existing kind.
  if (!Engine::ComponentTypes::Find(name)) Engine::Content::RegisterComponent<T>(name);
}

}  // namespace

void RegisterInterestComponentKinds() {
  // Concurrent callers wait here until the first finishes, so both names are registered when any
  // call returns.
  static std::once_flag once;
  std::call_once(once, [] {
    Add<GridManager>("GridManager");
    Add<GridVisibleChecker>("GridVisibleChecker");
  });
}

}  // namespace Porvane
