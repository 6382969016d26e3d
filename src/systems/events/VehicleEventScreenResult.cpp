// The event screen's result view: place, time, prize and the icons of the settled event. The
// result was worked out and stored by the event (`EventOutcome`); this view only shows it.
#include <optional>
#include <string>

#include "base/loaders/FormatGameTime.h"
#include "base/text/TranslationManager.h"
#include "definitions/driving/ReferenceManager.h"
#include "engine/ui/ImagePicture.h"
#include "engine/util/NumberText.h"
#include "systems/events/VehicleEventScreen.h"
#include "ui/input/IPlayerInputManager.h"

namespace GameAssets::Scripts::Interface {

namespace {

void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.Get()) t->SetText(std::move(value));
}
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void VehicleEventScreen::ShowVehicleEventComplete(const std::optional<Racing::EventResult>& result) {
  Show();
  SetActive(eventCompleteUi, true);
  SetActive(eventStartUi, false);
  SetActive(eventBlockUi, false);
  pendingResult_ = result;
  // The view keeps its texts from the last result it showed: blank until this one is filled, so a
  // later race never shows the place and time of an earlier one.
  SetText(completeTimeText, "");
  SetText(completeRankText, "");
  SetText(completePrizeText, "");
  if (BestRankUi* stars = completeRankUi.Get()) stars->SetTopRank(0, 0);
  StartCoroutine(SetEventCompleteEnum(++resultsShown_));
}

Engine::Routine VehicleEventScreen::SetEventCompleteEnum(uint64_t shown) {
  co_await Engine::WaitForSecondsRealtime(kResultWait);
  // Already filled when the player left the screen during the wait, or replaced by a later result.
  if (shown != resultsShown_ || !pendingResult_) co_return;
  FillEventComplete();
}

void VehicleEventScreen::FillEventComplete() {
  if (!pendingResult_) return;
  const Racing::EventResult result = *pendingResult_;
  pendingResult_.reset();
  const bool race = result.kind == Racing::EventKind::Race;
  SetText(completeTimeText, Loaders::FormatGameTime::ConvertFromSeconds(result.time));
  SetText(completeRankText, race || result.place < 4 ? std::to_string(result.place) : std::string("-"));
  SetActive(completeEventImageBox, !race);
  SetText(completePrizeText, TranslationManager::earningsLabel + " " +
                                 (result.place >= 1 ? Engine::NumberText::Spaced(result.prize, 0) : std::string("0")));
  if (const Managers::ReferenceManager* references = Managers::ReferenceManager::Instance()) {
    if (Engine::Image* type = completeEventTypeImage.Get())
      type->sprite = (race ? references->racingIcon : references->parkingIcon).key;
    if (Engine::Image* icon = completeRacingClubIcon.Get()) icon->sprite = references->RacingClubIcon(result.club).key;
  }
  if (Engine::Image* image = completeEventImage.Get()) Engine::ShowPicture(*image, result.eventIcon);
  if (BestRankUi* stars = completeRankUi.Get()) stars->SetTopRank(result.place, 0.02f);
  if (Input::IPlayerInputManager* input = Input::IPlayerInputManager::Instance())
    input->SetNewSelection(buttonReturn.Get());
}

}  // namespace GameAssets::Scripts::Interface
