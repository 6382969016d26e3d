/*
 * Sets up the selection manager for social member entries, with one event carrying the member's
 * record and the other the entry itself. UISocialGroup adds it to its own object on demand.
 */
#pragma once

#include "engine/core/Event.h"
#include "screens/social/UISocialCharacter.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class SocialCharacterEvent : public Engine::Event<const UISocialCharacterData&> {};
class UISocialCharacterEvent : public Engine::Event<UISocialCharacter*> {};

class UISocialCharacterSelectionManager : public UISelectionManagerT<UISocialCharacterData, UISocialCharacter,
                                                                     SocialCharacterEvent, UISocialCharacterEvent> {};

}  // namespace Varkendel
