#pragma once

namespace GameAssets::Scripts::Data {

// Registers every record class and component of every game library with the content tables, so
// content files can name them. Call before content loads; repeat calls do nothing.
void RegisterGameKinds();

}  // namespace GameAssets::Scripts::Data
