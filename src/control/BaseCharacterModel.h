#pragma once

#include "engine/core/Behaviour.h"

namespace Varkendel {

// A character's visuals, as far as the layers below the models know them: the component that
// menus and character lists get back for a character they show. The model subsystem builds it
// out.
class BaseCharacterModel : public Engine::Behaviour {};

}  // namespace Varkendel
