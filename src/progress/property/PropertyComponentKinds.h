#pragma once

namespace GameAssets::Scripts::Property {

// Registers homes, interiors and doors with the content: the property and interior controllers,
// the interior's root, the entries, the door and its trigger. Call before content loads; repeat
// calls do nothing.
void RegisterPropertyComponentKinds();

}  // namespace GameAssets::Scripts::Property
