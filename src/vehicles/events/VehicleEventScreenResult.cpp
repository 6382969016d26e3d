// The event screen's result view: place, time and prize of the finished event, the club-scoped
// best results, the level-end report and the save.
#include <string>

#include "data/game/ParkingData.h"
#include "data/game/RaceData.h"
#include "data/game/ReferenceManager.h"
#include "data/loaders/FormatGameTime.h"
#include "engine/util/NumberText.h"
#include "progress/economy/EconomyManager.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "screens/framework/TranslationManager.h"
#include "vehicles/autopilot/AiCarController.h"
#include "vehicles/events/ParkingEvent.h"
#include "vehicles/events/RaceEvent.h"
#include "vehicles/events/VehicleEventScreen.h"
#include "vehicles/input/IPlayerInputManager.h"

namespace GameAssets::Scripts::Interface {

namespace {

// Does nothing when the reference is empty, so a screen without one of the texts still gets the
// rest of its result.
void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.Get()) t->SetText(std::move(value));
}

// Any place outside 1 to 3 falls to RunnerUp, 0 included, so the caller must rule out a missing
// result first; FillEventComplete asks only for places from 1 up.
Data::EventPositionType PrizePlace(int32_t place) {
  switch (place) {
    case 1: return Data::EventPositionType::Position1St;
    case 2: return Data::EventPositionType::Position2Nd;
    case 3: return Data::EventPositionType::Position3Rd;
    default: return Data::EventPositionType::RunnerUp;
  }
}

// The player's place and time in the current race; 0 and 0 when there is none.
void PlayerRaceResult(int32_t& place, float& time) {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const auto* race = locations ? dynamic_cast<const Racing::RaceEvent*>(locations->currentRacingEvent.Get()) : nullptr;
  if (!race) return;
  for (const Racing::RuntimeRacer& racer : race->runtimeRacersInformation)
    if (racer.isPlayer && racer.vehicleAi) {
      // Written only for the player's racer with a vehicleAi; otherwise the caller's starting
      // values of 0 remain.
      time = racer.vehicleAi->totalTime;
      place = racer.vehicleAi->racePosition;
    }
}

// A better place (a place of 0 is no result) or a faster time replaces the stored one; a stored
// 0 means none yet.
template <class GetPlace, class SetPlace, class GetTime, class SetTime>
void KeepBest(int32_t place, float time, GetPlace getPlace, SetPlace setPlace, GetTime getTime, SetTime setTime) {
  // With a stored 3, a place of 2 replaces it, while 4 or 0 leaves it alone.
  const int32_t best = getPlace();
  if (place > 0 && (place < best || best == 0)) setPlace(place);
  // The time is judged apart from the place, so the stored pair can come from two different runs:
  // a third place in 80 seconds replaces a stored 90 even when the stored place is 1.
  const float bestTime = getTime();
  if (time < bestTime || bestTime == 0) setTime(time);
}

}  // namespace

// Delays the result by kResultWait in real time, then fills it only if this record is still the
// pending one.
Engine::Routine VehicleEventScreen::SetEventCompleteEnum(Data::VehicleEventData* record) {
  co_await Engine::WaitForSecondsRealtime(kResultWait);
  // Already filled when the player left the screen during the wait.
  if (pendingResult_ != record) co_return;
  FillEventComplete(record);
}

void VehicleEventScreen::FillEventComplete(Data::VehicleEventData* record) {
  // Cleared before anything else, so that a SetEventCompleteEnum still waiting on the same record
  // finds a mismatch and does not pay the prize a second time.
  pendingResult_ = nullptr;
  if (!record) return;
  int32_t place = 0;
  float time = 0;
  int32_t prize = 0;
  const Data::EventPriceTier prizeTier = record->eventUnlockPrice;
  const Data::RacingClubType club = Club();
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  const Managers::ReferenceManager* references = Managers::ReferenceManager::Instance();
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  // The record's dynamic type decides between race and parking. From the check below on, a record
  // that is not a race is known to be a parking event.
  const bool race = dynamic_cast<const Data::RaceData*>(record) != nullptr;
  const bool parking = dynamic_cast<const Data::ParkingData*>(record) != nullptr;
  if (!economy || (!race && !parking)) return;

  // The index is the key of the stored best results, while the level goes only into the level-end
  // report; both are looked up for the current club.
  const int32_t index =
      race ? economy->ClubRaceIndex(club, record->entityIndex) : economy->ClubParkingIndex(club, record->entityIndex);
  const int32_t level =
      race ? economy->ClubRaceLevel(club, record->eventLevel) : economy->ClubParkingLevel(club, record->eventLevel);
  if (race) {
    PlayerRaceResult(place, time);
  } else if (const auto* event = locations
                                     ? dynamic_cast<const Racing::ParkingEvent*>(locations->currentParkingEvent.Get())
                                     : nullptr) {
    time = event->eventTimer;
    place = event->GetPlayerPosition();
  }
  // Place and time are still 0 here when no matching event is running.
  SetText(completeTimeText, Loaders::FormatGameTime::ConvertFromSeconds(time));
  // A race shows its place whatever it is, so fifth reads 5; a parking event shows a dash from
  // place 4 on.
  SetText(completeRankText, race || place < 4 ? std::to_string(place) : std::string("-"));
  if (Engine::GameObject* box = completeEventImageBox.Get()) box->SetActive(parking);
  // Written first so that a result without a place shows 0 instead of the prize left from an
  // earlier event.
  SetText(completePrizeText, TranslationManager::earningsLabel + " 0");
  if (place >= 1) {
    prize = race ? economy->Prices().RaceEventPrize(PrizePlace(place), prizeTier, club)
                 : economy->Prices().ParkingEventPrize(PrizePlace(place), prizeTier, club);
    SetText(completePrizeText, TranslationManager::earningsLabel + " " + Engine::NumberText::Spaced(prize, 0));
    // The cash is added on every fill that has a place, so this method must run once per finished
    // event.
    economy->AddCash(prize);
  }
  if (holder && race)
    KeepBest(
        place, time, [&] { return holder->GetBestRacePosition(index); },
        [&](int32_t p) { holder->SetBestRacePosition(index, p); }, [&] { return holder->GetBestRaceFinish(index); },
        [&](float t) { holder->SetBestRaceFinish(index, t); });
  if (holder && parking)
    KeepBest(
        place, time, [&] { return holder->GetBestParkingPosition(index); },
        [&](int32_t p) { holder->SetBestParkingPosition(index, p); },
        [&] { return holder->GetBestParkingFinish(index); }, [&](float t) { holder->SetBestParkingFinish(index, t); });
  economy->Events().LevelEndEvent(level, place < 4, place, race ? "race" : "parking");
  if (Engine::Image* type = completeEventTypeImage.Get(); type && references)
    type->sprite = (race ? references->racingIcon : references->parkingIcon).key;
  if (Engine::Image* icon = completeRacingClubIcon.Get(); icon && references)
    icon->sprite = references->RacingClubIcon(club).key;
  if (Engine::Image* image = completeEventImage.Get()) image->sprite = record->entityIcon.key;
  if (BestRankUi* stars = completeRankUi.Get()) stars->SetTopRank(place, 0.02f);
  // Comes after the best results are stored, so whatever the map update reads from the holder is
  // already the new best.
  if (Managers::LocationsManager* l = Managers::LocationsManager::Instance()) l->UpdateMapData();
  if (Input::IPlayerInputManager* input = Input::IPlayerInputManager::Instance())
    input->SetNewSelection(buttonReturn.Get());
  // Saving comes last so that the best results set above are part of the save.
  if (holder) holder->SaveData();
}

}  // namespace GameAssets::Scripts::Interface
