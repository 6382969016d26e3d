/*
 * Opens the big map and the progress screen in turn, copies the texts they show and closes them
 * again. The values are those on display, not a recalculation of the score. A missing map leaves
 * its two fields empty, and a missing screen ends the reading with the map's part alone.
 */
#include "app/HeadlessProgress.h"

#include "definitions/driving/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "progress/map/MapManager.h"
#include "screens/menus/ProgressScreen.h"
#include "ui/framework/ScreenInstances.h"
#include "ui/player/IPlayerManager.h"

namespace GameAssets::Scripts::Data {

namespace {

// A missing text reads "(none)", which keeps it apart from a text that is there but empty.
std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->text : std::string("(none)"); }

// Does nothing when the screen type has no entry or the entry lacks the wanted callback.
void RunScreen(Engine::World& world, Interface::ScreenType type, bool open) {
  const auto* entry = Interface::ScreenInstances::Of(world).Find(type);
  if (!entry) return;
  if (open && entry->open) entry->open();
  if (!open && entry->close) entry->close();
}

}  // namespace

HeadlessProgress HeadlessProgress::Read(Engine::World& world) {
  Engine::World::Scope scope(world);
  HeadlessProgress read;
  if (Map::MapManager* map = Map::MapManager::Instance()) {
    map->OpenBigMap();
    read.mapTotal = TextOf(map->totalRacingScoreText);
    read.mapClub = TextOf(map->clubRacingScoreText);
    map->CloseBigMap();
  }
  Interface::ProgressScreen* screen = Interface::ProgressScreen::Instance();
  if (!screen) return read;
  RunScreen(world, Interface::ScreenType::Progress, true);
  read.screenTotal = TextOf(screen->totalRacingScoreRow.text);
  const Managers::IPlayerManager* player = Managers::IPlayerManager::Instance();
  const VehicleData* car = player ? player->CurrentVehicleData() : nullptr;
  // The club type is used as an index into the rows, so it is checked first; without a club car
  // screenClub stays empty.
  if (car && Progress::ClubEvents::IsClub(car->racingClubType))
    read.screenClub = TextOf(screen->racingRows[static_cast<size_t>(car->racingClubType)].text);
  const Engine::GameObject* racing = screen->racingPanel.Get();
  // Has to be read before the screen is closed, as it asks for a visible screen with an active
  // racing panel.
  read.racingTabShown = screen->IsVisible() && racing && racing->ActiveSelf();
  RunScreen(world, Interface::ScreenType::Progress, false);
  return read;
}

std::string HeadlessProgress::Describe() const {
  return "Progress: the big map shows " + mapTotal + " racing points (the car's club " + mapClub +
         "), the progress screen " + screenTotal + " (the club " + screenClub + ")" +
         (racingTabShown ? " on its racing tab" : "");
}

}  // namespace GameAssets::Scripts::Data
