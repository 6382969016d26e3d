#pragma once

namespace Varkendel {

// Registers the monster entities and their behaviour as components content can carry. Call
// before content loads; repeat calls do nothing.
void RegisterMonsterEntityKinds();

}  // namespace Varkendel
