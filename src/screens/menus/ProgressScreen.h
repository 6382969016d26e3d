#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "progress/save/ProfileViews.h"
#include "progress/save/TotalProgressCount.h"
#include "ui/framework/ScreenBase.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Interface {

// How far the player has come in the race and parking events, per racing club and in total, in
// winning points; racing and parking have a tab each and opening shows racing. The profile builds
// its club lists once its records exist and asks for a new count after every profile load; the big
// map reads the racing results. The Progress screen button opens and closes it. One per process,
// kept across scene loads; a later instance destroys its own object.
//
// Children, each optional: "Window/Points/First", "Window/Points/Second", "Window/Points/Third"
// (texts); the tab buttons "Window/Tabs/Racing", "Window/Tabs/Parking" and "Window/Close"; the
// panels "Window/Racing" and "Window/Parking", each with the rows "Total" and one per club named as
// the club (GearUp to HyperDrive), a row holding "Bar" (a filled image) and "Text".
class ProgressScreen : public ScreenBase, public Progress::IProgressView {
 public:
  static ProgressScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<ProgressScreen>() : nullptr;
  }

  // One bar and text of the screen.
  struct Row {
    Engine::Ref<Engine::Image> bar;
    Engine::Ref<Engine::Text> text;
  };
  using ClubRows = std::array<Row, Progress::ClubEvents::kClubCount>;
  using ClubScores = std::array<Progress::TotalProgressCount, Progress::ClubEvents::kClubCount>;

  Engine::Ref<Engine::Text> wpPoints1StText, wpPoints2NdText, wpPoints3RdText;
  Engine::Ref<Engine::GameObject> racingPanel, parkingPanel;
  Row totalRacingScoreRow, totalParkingScoreRow;
  ClubRows racingRows, parkingRows;  // by club, GearUp first

  Progress::TotalProgressCount totalRacingScore, totalParkingScore;
  std::vector<Progress::TotalProgressCount> totalRacing, totalParking;  // the club results of the last count
  ClubScores racingScores, parkingScores;                               // by club
  Progress::ProgressCount::ClubRecords racingData, parkingData;         // the profile's records by club

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
  }

  // Groups the profile's race and parking records by club.
  void Initialize() override;
  // Counts everything again and writes the texts and bars.
  void CalculateProgress() override;
  Progress::TotalProgressCount TotalRacingScore() const override { return totalRacingScore; }
  Progress::TotalProgressCount ClubRacingScore(Data::RacingClubType club) const override;

  void ShowRacingPanel();
  void ShowParkingPanel();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool IsFirstInstance() const { return GetWorld().Single<ProgressScreen>() == this; }
  void BindRows(const char* panel, Row& total, ClubRows& clubs);
  void BindTab(const char* path, void (ProgressScreen::*show)());
  static Progress::TotalProgressCount Count(const Progress::ProgressCount::ClubRecords& records,
                                            const Progress::WinningPoints& points, const ClubRows& rows,
                                            const Row& totalRow, ClubScores& scores,
                                            std::vector<Progress::TotalProgressCount>& list);

  Engine::Event<>::Handle openHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
