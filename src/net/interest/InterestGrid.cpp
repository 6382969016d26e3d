#include "net/interest/InterestGrid.h"

namespace Porvane {

void InterestGrid::Replace(std::unique_ptr<ObjectGrid> grid) {
  grid_ = std::move(grid);
  replaced.Invoke();
}

}  // namespace Porvane
