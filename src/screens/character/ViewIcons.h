#pragma once

class BaseGameData;

namespace Engine {
class Image;
}

namespace Varkendel {

// The icon image of a character view: the record's sprite, its object active only when the
// record has one.
class ViewIcons {
 public:
  static void Show(Engine::Image* image, const BaseGameData* source);
};

}  // namespace Varkendel
