#pragma once

namespace Varkendel {

// Registers every record class and component of the game data with the content tables, by
// class name, so content files can name them. Call before content loads; repeat calls do nothing.
void RegisterGameDataKinds();

}  // namespace Varkendel
