// The progress screen on the shipped content and profile: the winning points per club and in
// total, the tabs, and the big map reading the same count through the game's map services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions/driving/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/map/MapManager.h"
#include "progress/runtime/RuntimeEventData.h"
#include "progress/save/TotalProgressCount.h"
#include "screens/menus/ProgressScreen.h"
#include "support/WalletWorld.h"
#include "ui/framework/ScreenInstanceButton.h"

namespace GameAssets::Scripts::Interface {
namespace {

using Progress::ProgressCount;
using Progress::RuntimeEventData;
using Progress::TotalProgressCount;
using Progress::WinningPoints;

// Makes one record per position, in order. 0 stands for a race that was never finished.
std::vector<RuntimeEventData> Placed(const std::vector<int32_t>& bestPositions) {
  std::vector<RuntimeEventData> records(bestPositions.size());
  for (size_t i = 0; i < records.size(); ++i) records[i].eventBestPosition = bestPositions[i];
  return records;
}

// The pointers lead into the caller's vector, which must outlive them and must not grow meanwhile.
// That is why the test below keeps its records in a named variable.
std::vector<const RuntimeEventData*> Pointers(const std::vector<RuntimeEventData>& records) {
  std::vector<const RuntimeEventData*> out;
  for (const RuntimeEventData& r : records) out.push_back(&r);
  return out;
}

TEST(ProgressCountTest, AClubEarnsThePointsOfItsBestPlacesOfItsMaximum) {
  // `points` left as {} means the default 5, 3 and 1 for first, second and third place. `count`
  // holds the maximum for all firsts, all seconds and all thirds, then the points earned.
  struct Case {
    const char* what;
    std::vector<int32_t> best;
    WinningPoints points;
    TotalProgressCount count;
    std::string text;
    float fill;
  };
  // In the first case seven races give maxima of 7 x 5 = 35, 7 x 3 = 21 and 7 x 1 = 7. The places
  // earn 5 + 5 + 3 + 1 = 14, and 14 / 35 fills 0.4 of the bar. With the tuned points, a second and
  // a third earn 4 + 2 = 6 of 2 x 10 = 20. The club without events shows that a maximum of zero
  // must give a fill of 0 and not a division by zero.
  const std::vector<Case> cases{
      {"seven races, two wins, a second, a third, a fourth and two never finished",
       {1, 1, 2, 3, 4, 0, 0},
       {},
       {35, 21, 7, 14},
       "14 / 35",
       0.4f},
      {"fourth or worse and no placement earn nothing", {4, 9, 0}, {}, {15, 9, 3, 0}, "0 / 15", 0.0f},
      {"every event won", {1, 1}, {}, {10, 6, 2, 10}, "10 / 10", 1.0f},
      {"the economy's tuned points", {2, 3}, {10, 4, 2}, {20, 8, 4, 6}, "6 / 20", 0.3f},
      {"a club without events has no maximum: an empty bar", {}, {}, {0, 0, 0, 0}, "0 / 0", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<RuntimeEventData> records = Placed(c.best);
    const TotalProgressCount count = ProgressCount::Club(Pointers(records), c.points);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(count.Text(), c.text);
    EXPECT_NEAR(count.Fill(), c.fill, 1e-6f);
  }
}

// The members depend on their order: the world is built from the folder's path, and the screen
// instance exists only once the world does.
struct ProgressScreenTest : ::testing::Test {
  TempFolder data;
  WalletWorld w{data.Path()};
  ProgressScreen* screen = ProgressScreen::Instance();

  // The best places of the profile's live records: per club, the club's n-th race gets `places[n]`.
  void PlaceRaces(const std::vector<std::vector<int32_t>>& byClub) {
    // Counts the races met so far in each club, which gives each record its n within its own club
    // even when the clubs are mixed in the list.
    std::vector<size_t> seen(Progress::ClubEvents::kClubCount, 0);
    for (RuntimeEventData& record : w.holder->runtimeRaceData) {
      const auto club = static_cast<size_t>(record.racingClubType);
      // The lists repeat when there are fewer of them than clubs: with four lists, clubs 4 and 8
      // use list 0 again. `byClub` must not be empty, because the remainder would then divide by
      // zero.
      const std::vector<int32_t>& places = byClub[club % byClub.size()];
      const size_t n = seen[club]++;
      // Races beyond the end of a list are set to 0, so no earlier place survives in the profile.
      record.eventBestPosition = n < places.size() ? places[n] : 0;
    }
  }

  std::string Row(const std::string& panel, const std::string& row) const {
    return w.ui.ReadText("ProgressScreen/Window/" + panel + "/" + row + "/Text");
  }

  // Presses a Progress screen button, as the main menu's does.
  void PressProgressButton() {
    Engine::GameObject* made = Engine::GameObject::Create(w.world, "ProgressButton");
    auto* button = made->AddComponent<Engine::Button>();
    // The screen type is set before the step, which gives the new components a frame to start
    // before the button is pressed.
    made->AddComponent<ScreenInstanceButton>()->screenType = ScreenType::Progress;
    w.Step(1.0f / 60);
    button->Press();
  }
};

// The order is that of the club type's numeric value, because a record's club indexes this array.
// The strings also name the rows in the racing panel.
constexpr std::array<const char*, 9> kClubs{"GearUp",  "Prime",      "RePower", "Wanderlust", "Blaze",
                                            "Vintage", "Millennium", "Sprint",  "HyperDrive"};

TEST_F(ProgressScreenTest, TheButtonOpensTheRacingTabWithEveryClubCountedAndTotalsThatAreTheirSums) {
  ASSERT_NE(screen, nullptr);
  ASSERT_FALSE(w.holder->runtimeRaceData.empty());
  // With two races per club, clubs 0, 4 and 8 earn 5 + 3 = 8, clubs 1 and 5 earn 1, clubs 2 and 6
  // earn nothing, and clubs 3 and 7 earn 10. That adds up to 24 + 2 + 0 + 20 = 46.
  PlaceRaces({{1, 2}, {3}, {4, 0}, {1, 1}});  // clubs 0..8 take these in turn
  w.holder->runtimeParkingData.front().eventBestPosition = 1;
  // Leaves the screen closed with Parking as its last tab, so finding Racing open later proves
  // that the button's way in resets the tab.
  screen->Show();
  screen->ShowParkingPanel();
  screen->Hide();

  PressProgressButton();
  ASSERT_TRUE(screen->IsVisible());
  EXPECT_TRUE(w.ui.IsActive("ProgressScreen/Window/Racing"));
  EXPECT_FALSE(w.ui.IsActive("ProgressScreen/Window/Parking"));
  EXPECT_EQ(w.ui.ReadText("ProgressScreen/Window/Points/First"), "5 WP");
  EXPECT_EQ(w.ui.ReadText("ProgressScreen/Window/Points/Second"), "3 WP");
  EXPECT_EQ(w.ui.ReadText("ProgressScreen/Window/Points/Third"), "1 WP");

  TotalProgressCount sum;
  for (size_t club = 0; club < kClubs.size(); ++club) {
    SCOPED_TRACE(kClubs[club]);
    std::vector<const RuntimeEventData*> records;
    for (const RuntimeEventData& r : w.holder->runtimeRaceData)
      if (static_cast<size_t>(r.racingClubType) == club) records.push_back(&r);
    // Counted afresh from the profile's records with the default points. The table test above
    // checks the same function against figures worked out by hand.
    const TotalProgressCount expected = ProgressCount::Club(records, {});
    EXPECT_EQ(screen->racingScores[club], expected);
    EXPECT_EQ(Row("Racing", kClubs[club]), expected.Text());
    EXPECT_NEAR(w.ui.Fill(std::string("ProgressScreen/Window/Racing/") + kClubs[club] + "/Bar"), expected.Fill(),
                1e-6f);
    // Adds the club to the running sum, so the screen's total is compared with the clubs' own
    // counts, row by row.
    sum = ProgressCount::Total({sum, expected});
  }
  EXPECT_EQ(screen->totalRacingScore, sum);
  EXPECT_EQ(screen->totalRacing.size(), kClubs.size());
  EXPECT_EQ(Row("Racing", "Total"), sum.Text());
  // Two races per club in the shipped content: GearUp 5 + 3, Prime 1, RePower 0, Wanderlust 10, ...
  EXPECT_EQ(sum.max1StWp, 5 * static_cast<int32_t>(w.holder->runtimeRaceData.size()));
  // Guards against a pass in which both sides are merely zero.
  EXPECT_GT(sum.currentWp, 0);
  EXPECT_EQ(Row("Parking", "Total"), "5 / " + std::to_string(5 * w.holder->runtimeParkingData.size()));

  w.ui.Find("ProgressScreen/Window/Tabs/Parking").GetComponent<Engine::Button>()->Press();
  EXPECT_FALSE(w.ui.IsActive("ProgressScreen/Window/Racing"));
  EXPECT_TRUE(w.ui.IsActive("ProgressScreen/Window/Parking"));
  w.ui.Find("ProgressScreen/Window/Close").GetComponent<Engine::Button>()->Press();
  EXPECT_FALSE(screen->IsVisible());
}

// The big map counts again when it opens and reads the screen's count through the game's map
// services: a race won since the last count shows at once, the screen closed all along.
TEST_F(ProgressScreenTest, TheBigMapShowsARaceWonSinceTheLastCount) {
  Map::MapManager* map = Map::MapManager::Instance();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(w.player->vehicle, nullptr);
  // The map's club text follows the club of the player's current vehicle, so the win has to go to
  // a race of that club.
  const auto club = static_cast<size_t>(w.player->vehicle->racingClubType);
  // The most that all races can give: five points for a win in each.
  const std::string all = std::to_string(5 * w.holder->runtimeRaceData.size());
  map->OpenBigMap();
  EXPECT_EQ(map->totalRacingScoreText->text, "0 / " + all);
  map->CloseBigMap();

  for (RuntimeEventData& record : w.holder->runtimeRaceData)
    if (static_cast<size_t>(record.racingClubType) == club) {
      // Only the first race of the club is won, which moves the total from 0 to exactly 5. The
      // record is changed directly and nothing asks for a new count, so that must come from
      // opening the map.
      record.eventBestPosition = 1;
      break;
    }
  map->OpenBigMap();
  EXPECT_EQ(map->totalRacingScoreText->text, "5 / " + all);
  EXPECT_NEAR(map->totalRacingScoreBar->FillAmount(), 5.0f / std::stof(all), 1e-6f);
  EXPECT_EQ(map->clubRacingScoreText->text, screen->racingScores[club].Text());
  // The screen's own scores have changed although it was never shown, so the map did not keep a
  // separate count.
  EXPECT_EQ(screen->racingScores[club].currentWp, 5);
  EXPECT_FALSE(screen->IsVisible());
  map->CloseBigMap();
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
