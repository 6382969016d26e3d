/*
 * Turns the profile's event records into winning-point rows per club and in total. Initialize
 * groups the records by club, CalculateProgress counts those groups and writes the texts and bars,
 * and the score getters return what the last count stored. A count therefore covers only what was
 * grouped before it. Awake finds the rows and registers the screen, and Start connects opening and
 * the tabs; both act for the first instance only.
 */
#include "screens/menus/ProgressScreen.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/save/DataHolder.h"
#include "systems/economy/EconomyManager.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FirstScreen.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/ScreenInstances.h"

namespace GameAssets::Scripts::Interface {

namespace {

// The rows' names, in the clubs' order.
constexpr std::array<const char*, Progress::ClubEvents::kClubCount> kClubNames{
    "GearUp", "Prime", "RePower", "Wanderlust", "Blaze", "Vintage", "Millennium", "Sprint", "HyperDrive"};

// Without an economy manager the default values of WinningPoints are used.
Progress::WinningPoints PointsOfTheEconomy() {
  Progress::WinningPoints points;
  if (const Economy::EconomyManager* economy = Economy::EconomyManager::Instance())
    points = {economy->WinningPoints1St(), economy->WinningPoints2Nd(), economy->WinningPoints3Rd()};
  return points;
}

// Text and bar are written independently, so a row that has only one of them still shows its
// result.
void Write(const ProgressScreen::Row& row, const Progress::TotalProgressCount& count) {
  if (Engine::Text* text = row.text.Get()) text->SetText(count.Text());
  if (Engine::Image* bar = row.bar.Get()) bar->SetFillAmount(count.Fill());
}

// A value of 25 is shown as "25 WP".
void WritePoints(const Engine::Ref<Engine::Text>& text, int32_t points) {
  if (Engine::Text* t = text.Get()) t->SetText(std::to_string(points) + " WP");
}

}  // namespace

void ProgressScreen::Awake() {
  if (!KeepFirstScreen(*this)) return;
  Engine::World& world = GetWorld();
  // Registered under the interface too, so callers can reach the screen without knowing its class;
  // OnDestroy has to undo this separately.
  world.RegisterSingle<Progress::IProgressView>(this);
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(wpPoints1StText, self, "Window/Points/First");
  ChildBinding::Bind(wpPoints2NdText, self, "Window/Points/Second");
  ChildBinding::Bind(wpPoints3RdText, self, "Window/Points/Third");
  ChildBinding::Bind(racingPanel, self, "Window/Racing");
  ChildBinding::Bind(parkingPanel, self, "Window/Parking");
  BindRows("Window/Racing", totalRacingScoreRow, racingRows);
  BindRows("Window/Parking", totalParkingScoreRow, parkingRows);
  ScreenBase::Awake();
  // The callbacks hold a reference and test it on each call instead of capturing this, so a call
  // after the screen is gone does nothing.
  ScreenInstances::Of(world).Register(ScreenType::Progress, {[ref = Engine::Ref<ProgressScreen>(this)] {
                                                               if (ProgressScreen* s = ref.Get()) s->Show();
                                                             },
                                                             [ref = Engine::Ref<ProgressScreen>(this)] {
                                                               if (ProgressScreen* s = ref.Get()) s->Hide();
                                                             }});
}

void ProgressScreen::Start() {
  // Leaving Awake early does not by itself keep a later instance from reaching Start, so the check
  // is repeated.
  if (!IsFirstInstance()) return;
  // Counting on each opening refreshes the rows before the racing tab is brought forward,
  // whichever tab was open last.
  openHandle_ = OnOpenCallback.Add([this] {
    CalculateProgress();
    ShowRacingPanel();
  });
  BindTab("Window/Tabs/Racing", &ProgressScreen::ShowRacingPanel);
  BindTab("Window/Tabs/Parking", &ProgressScreen::ShowParkingPanel);
  BindTab("Window/Close", &ProgressScreen::Hide);
}

void ProgressScreen::OnDestroy() {
  if (!IsFirstInstance()) return;
  OnOpenCallback.Remove(openHandle_);
  ScreenBase::OnDestroy();
  Engine::World& world = GetWorld();
  ScreenInstances::Of(world).Unregister(ScreenType::Progress);
  world.UnregisterSingle<Progress::IProgressView>(this);
  world.UnregisterSingle(this);
}

// Builds the child paths from the panel's path: for "Window/Racing" and the first club the bar is
// "Window/Racing/GearUp/Bar".
void ProgressScreen::BindRows(const char* panel, Row& total, ClubRows& clubs) {
  Engine::GameObject& self = GetGameObject();
  const auto bind = [&self](Row& row, const std::string& path) {
    ChildBinding::Bind(row.bar, self, path + "/Bar");
    ChildBinding::Bind(row.text, self, path + "/Text");
    // A bar fills from its left edge by its fill amount.
    if (Engine::Image* bar = row.bar.Get()) {
      bar->type = Engine::ImageType::Filled;
      bar->fillMethod = Engine::FillMethod::Horizontal;
    }
  };
  bind(total, std::string(panel) + "/Total");
  // The position in kClubNames is also the index into the records, scores and rows, so its order
  // must match the club enum's values.
  for (size_t club = 0; club < clubs.size(); ++club) bind(clubs[club], std::string(panel) + "/" + kClubNames[club]);
}

void ProgressScreen::BindTab(const char* path, void (ProgressScreen::*show)()) {
  Engine::GameObject* object = ChildBinding::Find(GetGameObject(), path);
  Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
  if (!button) return;
  button->onClick.Add([this, show] {
    // Tested at the moment of the press, so tabs and the close button ignore presses during
    // loading.
    if (InterfaceManager::LoadingNow()) return;
    (this->*show)();
  });
}

void ProgressScreen::Initialize() {
  const Progress::DataHolder* holder = Progress::DataHolder::Instance();
  // Without a holder the earlier groups stay as they are.
  if (!holder) return;
  racingData = Progress::ProgressCount::GroupByClub(holder->runtimeRaceData);
  parkingData = Progress::ProgressCount::GroupByClub(holder->runtimeParkingData);
}

// Serves racing and parking alike: the caller passes the records to read and the rows, scores and
// list to fill. One club index links all of them.
Progress::TotalProgressCount ProgressScreen::Count(const Progress::ProgressCount::ClubRecords& records,
                                                   const Progress::WinningPoints& points, const ClubRows& rows,
                                                   const Row& totalRow, ClubScores& scores,
                                                   std::vector<Progress::TotalProgressCount>& list) {
  // Without this a second count would append to the first, and Total would receive each club
  // twice.
  list.clear();
  for (size_t club = 0; club < records.size(); ++club) {
    scores[club] = Progress::ProgressCount::Club(records[club], points);
    Write(rows[club], scores[club]);
    list.push_back(scores[club]);
  }
  // The total is built from the club results just written, not from the records, so it agrees with
  // the rows above it.
  const Progress::TotalProgressCount total = Progress::ProgressCount::Total(list);
  Write(totalRow, total);
  return total;
}

void ProgressScreen::CalculateProgress() {
  // Read once, so the point values on display are the same ones used for both counts.
  const Progress::WinningPoints points = PointsOfTheEconomy();
  WritePoints(wpPoints1StText, points.first);
  WritePoints(wpPoints2NdText, points.second);
  WritePoints(wpPoints3RdText, points.third);
  totalRacingScore = Count(racingData, points, racingRows, totalRacingScoreRow, racingScores, totalRacing);
  totalParkingScore = Count(parkingData, points, parkingRows, totalParkingScoreRow, parkingScores, totalParking);
}

Progress::TotalProgressCount ProgressScreen::ClubRacingScore(Data::RacingClubType club) const {
  // Guards the array index below: a value that is not a club gets an empty result instead of a
  // read outside the scores.
  if (!Progress::ClubEvents::IsClub(club)) return {};
  return racingScores[static_cast<size_t>(club)];
}

// Sets both panels outright instead of toggling them, so the result does not depend on which tab
// was showing.
void ProgressScreen::ShowRacingPanel() {
  if (Engine::GameObject* racing = racingPanel.Get()) racing->SetActive(true);
  if (Engine::GameObject* parking = parkingPanel.Get()) parking->SetActive(false);
}

void ProgressScreen::ShowParkingPanel() {
  if (Engine::GameObject* racing = racingPanel.Get()) racing->SetActive(false);
  if (Engine::GameObject* parking = parkingPanel.Get()) parking->SetActive(true);
}

}  // namespace GameAssets::Scripts::Interface
