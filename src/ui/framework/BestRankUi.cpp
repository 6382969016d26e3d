/*
 * Switches three star objects from a coroutine. A star whose reference is unset is skipped, while
 * the waits between the steps still run.
 */
#include "ui/framework/BestRankUi.h"

namespace GameAssets::Scripts::Interface {

namespace {
void Set(const Engine::Ref<Engine::GameObject>& star, bool on) {
  if (Engine::GameObject* s = star.Get()) s->SetActive(on);
}
}  // namespace

void BestRankUi::SetTopRank(int32_t position, float animSpeed) { StartCoroutine(StarsEnum(position, animSpeed)); }

Engine::Routine BestRankUi::StarsEnum(int32_t position, float animSpeed) {
  if (position < 1 || position > 3) {
    Set(star1, false);
    Set(star2, false);
    Set(star3, false);
    co_return;
  }
  co_await Engine::WaitForSeconds(animSpeed);
  Set(star1, true);
  co_await Engine::WaitForSeconds(animSpeed);
  // For place 3 this step and the next pass false, so stars left on by an earlier call go out.
  Set(star2, position <= 2);
  co_await Engine::WaitForSeconds(animSpeed);
  Set(star3, position == 1);
}

}  // namespace GameAssets::Scripts::Interface
