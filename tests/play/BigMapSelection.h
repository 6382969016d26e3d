#pragma once

#include <functional>

namespace GameAssets::Scripts::Data {
class LocationData;
}
namespace GameAssets::Scripts::Map {
class EventDetailedInfo;
}
namespace TestSupport {
struct EventTestWorld;
}

namespace Testing {

// Opens the big map on `record`'s location as a player brings it to the middle of the view: the
// view follows the location there, and the map picks its marker and fills the info panel. Whether
// the marker was picked and `blockUp` then says the panel shows the block it should.
bool ShowOnTheBigMap(TestSupport::EventTestWorld& w, const GameAssets::Scripts::Data::LocationData& record,
                     const std::function<bool(GameAssets::Scripts::Map::EventDetailedInfo&)>& blockUp);

}  // namespace Testing
