/*
 * Runs the window shown before a driving event: its details, the choice to unlock or start, and
 * the way out. ShowVehicleEventScreen makes the event current in the locations manager, loads the
 * race template if it is a race, opens the window and lets ShowVehicleEventStart pick the locked
 * or the startable controls. The buttons act on that shared current event rather than on a copy
 * kept here, so it must be set before a start or an unlock can go through. Starting pays first,
 * then hands control to the race or parking event and hides the window.
 */
#include "systems/events/VehicleEventScreen.h"

#include <optional>
#include <string>

#include "base/loaders/FormatGameTime.h"
#include "base/loaders/ResourcesHolder.h"
#include "base/text/TranslationManager.h"
#include "definitions/driving/ParkingData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/ReferenceManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImagePicture.h"
#include "engine/util/NumberText.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapManager.h"
#include "systems/economy/EconomyManager.h"
#include "systems/events/EventAdmission.h"
#include "systems/events/EventSteps.h"
#include "systems/events/ParkingEvent.h"
#include "systems/events/RaceEvent.h"
#include "systems/racing/RaceLineRenderer.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FirstScreen.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/input/IPlayerInputManager.h"

namespace GameAssets::Scripts::Interface {

namespace {

using Data::EventPositionType;
// The order matches the widget arrays: index 0 is first place in the prize and timer elements
// alike.
constexpr EventPositionType kPlaces[] = {EventPositionType::Position1St, EventPositionType::Position2Nd,
                                         EventPositionType::Position3Rd};

void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.Get()) t->SetText(std::move(value));
}
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}
void SetSprite(const Engine::Ref<Engine::Image>& image, const Engine::AssetReference& sprite) {
  if (Engine::Image* i = image.Get()) i->sprite = sprite.key;
}
std::string Money(int32_t value) { return Engine::NumberText::Spaced(value, 0); }

void Select(const Engine::Ref<Engine::GameObject>& control) {
  if (Input::IPlayerInputManager* input = Input::IPlayerInputManager::Instance()) input->SetNewSelection(control.Get());
}

// Binds a button to a method of the screen. The handler holds a Ref and not the screen itself, so
// a click after the screen is gone does nothing. A control without a Button gets no handler.
void OnClick(const Engine::Ref<Engine::GameObject>& control, VehicleEventScreen& screen,
             void (VehicleEventScreen::*operation)()) {
  Engine::GameObject* object = control.Get();
  Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
  if (button)
    button->onClick.Add([ref = Engine::Ref<VehicleEventScreen>(&screen), operation] {
      if (VehicleEventScreen* s = ref.Get()) (s->*operation)();
    });
}

Economy::EconomyManager* Economy() { return Economy::EconomyManager::Instance(); }

}  // namespace

void VehicleEventScreen::Awake() {
  // A screen that is not the one kept stops here, before it binds children or runs the base
  // set-up.
  if (!KeepFirstScreen(*this)) return;
  BindChildren();
  ScreenBase::Awake();
}

void VehicleEventScreen::Start() {
  // The handles are kept because OnDestroy needs them to take these two listeners off again.
  openListener_ = OnOpenCallback.Add([this] { OnOpenRaceEventScreen(); });
  closeListener_ = OnCloseCallback.Add([this] { OnCloseRaceEventScreen(); });
}

void VehicleEventScreen::OnDestroy() {
  Engine::World& world = GetWorld();
  // Only the registered screen cleans up; for another instance the listeners and the registration
  // are not its own.
  if (world.Single<VehicleEventScreen>() != this) return;
  OnOpenCallback.Remove(openListener_);
  OnCloseCallback.Remove(closeListener_);
  ScreenBase::OnDestroy();
  world.UnregisterSingle(this);
}

// The paths here are the contract with the window's object tree: a child renamed or moved there
// must be changed here too. Nesting matters as well, since the unlock price and currency icon lie
// under "Locked" and so appear and vanish with that overlay.
void VehicleEventScreen::BindChildren() {
  Engine::GameObject& root = GetGameObject();
  ChildBinding::Bind(eventNameText, root, "Window/Title");
  ChildBinding::Bind(eventEntityNameText, root, "Window/EventName");
  ChildBinding::Bind(eventBlockUi, root, "Window/Block");
  ChildBinding::Bind(eventStartUi, root, "Window/Start");
  ChildBinding::Bind(eventCompleteUi, root, "Window/Complete");
  ChildBinding::Bind(buttonReturn, root, "Window/Complete/Return");
  ChildBinding::Bind(startRacingClubIcon, root, "Window/Start/ClubIcon");
  ChildBinding::Bind(startEventImage, root, "Window/Start/EventImage");
  ChildBinding::Bind(startLockedOverlay, root, "Window/Start/Locked");
  ChildBinding::Bind(startCurrencyIcon, root, "Window/Start/Locked/Currency");
  ChildBinding::Bind(startUnlockPriceText, root, "Window/Start/Locked/Price");
  ChildBinding::Bind(startRankUi, root, "Window/Start/Rank");
  ChildBinding::Bind(startEnergyPriceText, root, "Window/Start/Energy");
  ChildBinding::Bind(startButton, root, "Window/Start/StartButton");
  ChildBinding::Bind(unlockButton, root, "Window/Start/UnlockButton");
  for (size_t i = 0; i < 3; ++i) {
    // Array slots count from 0 and child names from 1, so slot 0 binds "Prize1" and "Timer1".
    const std::string n = std::to_string(i + 1);
    ChildBinding::Bind(startPrizeElements[i], root, "Window/Start/Prizes/Prize" + n);
    ChildBinding::Bind(startPrizeElementText[i], root, "Window/Start/Prizes/Prize" + n + "/Value");
    ChildBinding::Bind(startTimerElements[i], root, "Window/Start/Timers/Timer" + n);
    ChildBinding::Bind(startTimerElementsText[i], root, "Window/Start/Timers/Timer" + n + "/Value");
  }
  ChildBinding::Bind(completeRacingClubIcon, root, "Window/Complete/ClubIcon");
  ChildBinding::Bind(completeEventImage, root, "Window/Complete/EventImage");
  ChildBinding::Bind(completeEventTypeImage, root, "Window/Complete/TypeImage");
  ChildBinding::Bind(completeEventImageBox, root, "Window/Complete/ImageBox");
  ChildBinding::Bind(completePrizeText, root, "Window/Complete/Prize");
  ChildBinding::Bind(completeRankText, root, "Window/Complete/Rank");
  ChildBinding::Bind(completeTimeText, root, "Window/Complete/Time");
  ChildBinding::Bind(completeRankUi, root, "Window/Complete/Stars");
  OnClick(startButton, *this, &VehicleEventScreen::StartEventButton);
  OnClick(unlockButton, *this, &VehicleEventScreen::UnlockEventButton);
  OnClick(buttonReturn, *this, &VehicleEventScreen::CancelCurrentEventEventButton);
  // Needed only to attach the handler, so it is not kept as a member. Leaving before the start and
  // returning from the result run the same operation.
  Engine::Ref<Engine::GameObject> leave;
  ChildBinding::Bind(leave, root, "Window/Start/Leave");
  OnClick(leave, *this, &VehicleEventScreen::CancelCurrentEventEventButton);
}

Data::RacingClubType VehicleEventScreen::Club() const { return Racing::EventSteps::PlayerClub(); }

// Runs on the open notice set up in Start. The overlay, the player's car and the map are each
// optional and skipped when absent.
void VehicleEventScreen::OnOpenRaceEventScreen() {
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->FadeOut();
  if (Vehicles::VehicleHandler* car = Racing::EventSteps::PlayerCar()) car->ResetVehicleMotion();
  if (Map::MapManager* map = Map::MapManager::Instance()) map->RemoveMarker();
}

void VehicleEventScreen::OnCloseRaceEventScreen() {
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->FadeOut();
}

// Opens the window for an event. This is a routine that can pause for a race, so the record behind
// data must stay alive until it ends. The controller is used for parking only; a race's event
// comes from the loaded template. Without a record or a locations manager it ends with no window
// opened.
Engine::Routine VehicleEventScreen::ShowVehicleEventScreen(Data::VehicleEventData* data,
                                                           Racing::EventController* controller) {
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  if (!data || !locations) co_return;
  // May be null; ShowVehicleEventStart deals with that by offering no start.
  Map::LocationHolder* holder = locations->GetRuntimeLocationData(data->entityIndex);
  const Economy::EconomyManager* economy = Economy();
  const Data::RacingClubType club = Club();
  const auto* race = dynamic_cast<const Data::RaceData*>(data);
  const auto* parking = dynamic_cast<const Data::ParkingData*>(data);
  if (race) {
    // Without an economy the level in the event's own record is shown.
    const int32_t level = economy ? economy->ClubRaceLevel(club, data->eventLevel) : data->eventLevel;
    SetText(eventNameText, TranslationManager::raceLabel + " Lv. " + std::to_string(level));
  } else if (parking) {
    const int32_t level = economy ? economy->ClubParkingLevel(club, data->eventLevel) : data->eventLevel;
    SetText(eventNameText, TranslationManager::parkingLabel + " Lv. " + std::to_string(level));
  }
  SetText(eventEntityNameText, data->EntityName());
  // Set before any waiting; the start and unlock buttons read the event from here.
  locations->currentEventData = data;
  if (race) {
    // The holder is added once and reused for later races.
    if (!locations->raceHandle)
      locations->raceHandle = locations->GetGameObject().AddComponent<Loaders::ResourcesHolder>();
    Loaders::ResourcesHolder* handle = locations->raceHandle.Get();
    handle->Create(data->entityPrefabName, Engine::Vector3::zero, Engine::Quaternion::identity);
    co_await Engine::WaitForNextFrame{};
    // Captured by reference: a wait's condition holds nothing that needs destroying.
    const Engine::Ref<Loaders::ResourcesHolder> holding = locations->raceHandle;
    // The Ref is a local of this routine and so outlives the wait. The wait also ends if the
    // holder is destroyed, in which case there is no loaded object and the error below is logged.
    co_await Engine::WaitWhile([&holding] { return holding && holding->processing; });
    Engine::GameObject* loaded = holding ? holding->instance.Get() : nullptr;
    auto* raceEvent = loaded ? loaded->GetComponent<Racing::RaceEvent>() : nullptr;
    if (raceEvent) {
      // StartEventButton refuses a race while this is unset.
      locations->currentRacingEvent = raceEvent;
      loaded->SetActive(true);
      // The template came in active, before it was the current race: its race line is enabled
      // again now that it is, so the line is drawn.
      if (auto* line = loaded->GetComponentInChildren<Racing::RaceLineRenderer>();
          line && line->Enabled() && !line->RoadLine()) {
        line->SetEnabled(false);
        line->SetEnabled(true);
      }
    } else {
      // The routine goes on after a failed load, so the window still opens and the player can
      // leave.
      Engine::Log::Error("ERROR! Couldn't load the race template '" + data->entityPrefabName + "'");
    }
  }
  if (parking) {
    if (auto* parkingEvent = dynamic_cast<Racing::ParkingEvent*>(controller))
      locations->currentParkingEvent = parkingEvent;
    else Engine::Log::Error("ERROR! Couldn't find parking event controller");
  }
  Show();
  // The start section is switched on before ShowVehicleEventStart, which selects a button inside
  // it. The other two sections are switched off because an earlier use may have left them showing.
  SetActive(eventStartUi, true);
  SetActive(eventBlockUi, false);
  SetActive(eventCompleteUi, false);
  ShowVehicleEventStart(holder);
}

// Fills the start section and decides between locked and startable. The details come from the
// record in the location holder; a missing holder, or one holding another kind of data, leaves
// nothing to start.
void VehicleEventScreen::ShowVehicleEventStart(Map::LocationHolder* holder) {
  const Data::VehicleEventData* record =
      holder ? dynamic_cast<const Data::VehicleEventData*>(holder->locationData) : nullptr;
  // Written on each call ahead of the early return, so a start allowed for the previous event does
  // not carry over. StartEventButton checks it before it takes payment.
  canStart_ = record != nullptr;
  if (!record) {
    // Nothing to show or start: only the way out stays.
    Engine::Log::Error("ERROR! The event location has no location holder: the event cannot start");
    SetActive(startLockedOverlay, false);
    SetActive(startButton, false);
    SetActive(unlockButton, false);
    return;
  }
  const Economy::EconomyManager* economy = Economy();
  const Managers::ReferenceManager* references = Managers::ReferenceManager::Instance();
  const Data::RacingClubType club = Club();
  const bool race = dynamic_cast<const Data::RaceData*>(record) != nullptr;
  const auto* parking = dynamic_cast<const Data::ParkingData*>(record);
  if (Engine::Image* image = startEventImage.Get()) Engine::ShowPicture(*image, record->entityIcon.key);
  // A race shows the icon of the player's club, while parking events share one icon.
  if (references) SetSprite(startRacingClubIcon, race ? references->RacingClubIcon(club) : references->parkingIcon);
  int32_t unlockPrice = 0;
  // Without an economy the prize, timer and energy widgets keep what they had, and the unlock
  // price stays 0.
  if (economy) {
    const Economy::EconomyPrices& prices = economy->Prices();
    for (size_t i = 0; i < 3; ++i) {
      SetActive(startPrizeElements[i], true);
      // Target times belong to parking, so a race hides these elements, which may still be on from
      // an earlier event.
      SetActive(startTimerElements[i], parking != nullptr);
      if (parking)
        SetText(startTimerElementsText[i], Loaders::FormatGameTime::ConvertFromSeconds(prices.ParkingEventTimer(
                                               static_cast<float>(parking->baseTimer), kPlaces[i])));
      const int32_t prize = race ? prices.RaceEventPrize(kPlaces[i], record->eventUnlockPrice, club)
                                 : prices.ParkingEventPrize(kPlaces[i], record->eventUnlockPrice, club);
      SetText(startPrizeElementText[i], Money(prize));
    }
    SetText(startEnergyPriceText,
            Money(race ? prices.RaceEnergyPrice(record->energyPrice) : prices.ParkingEnergyPrice(record->energyPrice)));
    unlockPrice = race ? prices.RaceUnlockPrice(record->eventUnlockPrice, club)
                       : prices.ParkingUnlockPrice(record->eventUnlockPrice, club);
  }
  // The saved state decides when there is one; otherwise the holder is asked.
  const bool unlocked = holder->runtimeData ? holder->runtimeData->eventUnlocked : holder->IsUnlocked();
  // A free event is never locked, even if its saved state says it has not been unlocked. A priced
  // event is locked until that state changes.
  const bool locked = record->eventUnlockPrice != Data::EventPriceTier::Free && !unlocked;
  if (locked) {
    SetActive(startLockedOverlay, true);
    SetActive(startButton, false);
    SetActive(unlockButton, true);
    // Moves the input selection to the button that is visible, as the start button has just been
    // hidden.
    Select(unlockButton);
    if (references) SetSprite(startCurrencyIcon, references->CurrencyIconMono(record->eventUnlockCurrency));
    SetText(startUnlockPriceText, Money(unlockPrice));
  } else {
    ShowStartControls();
  }
  // The best place so far is shown whether the event is locked or not.
  if (BestRankUi* rank = startRankUi.Get()) rank->SetTopRank(holder->BestPosition(), 0);
}

// Used both for an event that opens unlocked and right after a purchase, so it sets all three
// controls instead of relying on their earlier state.
void VehicleEventScreen::ShowStartControls() {
  SetActive(startLockedOverlay, false);
  SetActive(startButton, true);
  Select(startButton);
  SetActive(unlockButton, false);
}

// Checks, pays, starts and hides, in that order. A failed check or a refused payment returns early
// and leaves the window open with nothing started.
void VehicleEventScreen::StartEventButton() {
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const Data::VehicleEventData* record = locations ? locations->currentEventData : nullptr;
  // Casting a null record gives null, so both flags are false without a locations manager. That is
  // why the readiness test below can use locations once either flag is true.
  const bool race = dynamic_cast<const Data::RaceData*>(record) != nullptr;
  const bool parking = dynamic_cast<const Data::ParkingData*>(record) != nullptr;
  // Energy is paid only for a start that can go ahead.
  const bool ready =
      canStart_ && ((race && locations->currentRacingEvent) || (parking && locations->currentParkingEvent));
  if (!ready) {
    // Names the first cause that applies: with no record the text is "no event is shown", even if
    // canStart_ is false as well.
    Engine::Log::Error(std::string("ERROR! The event cannot start: ") + (!record      ? "no event is shown"
                                                                         : !canStart_ ? "its location holder is missing"
                                                                         : race       ? "its race is not loaded"
                                                                         : parking
                                                                             ? "its parking event controller is missing"
                                                                             : "it is no race or parking event"));
    return;
  }
  if (!Racing::EventAdmission::PayStart(*record, race ? Racing::EventKind::Race : Racing::EventKind::Parking)) return;
  if (race) {
    if (auto* raceEvent = dynamic_cast<Racing::RaceEvent*>(locations->currentRacingEvent.Get()))
      raceEvent->InitializeRace();
  } else if (auto* parkingEvent = dynamic_cast<Racing::ParkingEvent*>(locations->currentParkingEvent.Get())) {
    // Parking takes two steps: the preview begins here, and StartEventConfirmButton initializes
    // the event later. A race is initialized at once.
    parkingEvent->Preview();
  }
  Hide();
}

// Second step of a parking start, after the preview. It has no effect unless a parking event is
// current.
void VehicleEventScreen::StartEventConfirmButton() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  if (auto* parking = locations ? dynamic_cast<Racing::ParkingEvent*>(locations->currentParkingEvent.Get()) : nullptr)
    parking->Initialize();
}

void VehicleEventScreen::CancelCurrentEventEventButton() {
  // Runs while the current event is still set, ahead of the reset on the next step.
  FillEventComplete();
  if (Managers::LocationsManager* locations = Managers::LocationsManager::Instance()) locations->ResetCurrentEvent();
  // Done after the event has been reset, so the player's car gets its control setting last, just
  // before the window closes.
  if (Vehicles::VehicleHandler* car = Racing::EventSteps::PlayerCar()) car->EnableVehicleControl(true, false, false);
  Hide();
}

void VehicleEventScreen::UnlockEventButton() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const Data::VehicleEventData* record = locations ? locations->currentEventData : nullptr;
  const std::optional<Racing::EventKind> kind = Racing::EventAdmission::KindOf(record);
  // An empty kind returns before the record is dereferenced. A refused purchase also returns, and
  // the locked controls stay as they are.
  if (!kind || !Racing::EventAdmission::Unlock(*record, *kind, Club())) return;
  // The window stays open after the purchase with the start button selected, so the event can be
  // started next.
  ShowStartControls();
}

}  // namespace GameAssets::Scripts::Interface
