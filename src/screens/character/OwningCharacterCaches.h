#pragma once

class CharacterDataCache;

namespace Varkendel {

// The cached aggregate of the character this client controls; null without one. Requirement
// texts always compare with it, whichever character a view shows.
CharacterDataCache* OwningCharacterCaches();

}  // namespace Varkendel
