#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class TextRaster;
class World;
}  // namespace Engine

namespace Testing {

// What a person would see wrong on the screen as it stands: two visible interactive elements
// overlapping where neither holds the other, a text wider or taller than its box at its font
// size (as the window's text raster draws it) or drawn smaller than a person reads, a drawn element outside the view or
// left at a new rectangle's place and size, an image naming a sprite with no picture under the content folder or
// drawing whole a picture of one plain colour (a placeholder; panels and bars draw theirs sliced or filled), or a
// sliced image whose sprite has no border file (it would draw stretched), a bare number with no label, unit or icon
// beside it, or a text too close in lightness to the plain panel it is drawn on.
// Scroll views clip what they hold, as the renderer does; world-space canvases are not looked at.
class ScreenLayoutCheck {
 public:
  ScreenLayoutCheck(Engine::World& world, Engine::TextRaster& raster, std::filesystem::path content);

  // Every fault under `roots`, checked together, one line each ("overlap: A and B", ...).
  std::vector<std::string> Faults(const std::vector<Engine::GameObject*>& roots);

  // The layers a player sees at once (the HUD's groups, the race's plates, the stats bar, a
  // screen over them), each the tree under one object: every fault Faults finds over them all,
  // and where one layer reaches into another, a value a player reads or an element they press
  // (a text, a picture, a gauge, a button) overlapping such an element of the other layer, or
  // lying under a panel of it ("across layers: A and B", "covered: A under B"). A panel drawn
  // below another layer's value is its background; between two canvases of one sorting order the
  // order is not known, so a panel there covers what it touches.
  std::vector<std::string> LayerFaults(const std::vector<Engine::GameObject*>& layers);

 private:
  Engine::World& world_;
  Engine::TextRaster& raster_;
  std::filesystem::path content_;
};

// The path of `go` from its root, as the UI driver names objects ("Root/Window/Close").
std::string PathOf(const Engine::GameObject& go);

// The faults one to a line, each indented, for a test's failure message.
std::string JoinedFaults(const std::vector<std::string>& faults);

}  // namespace Testing
