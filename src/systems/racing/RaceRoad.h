#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
struct Color;
struct Mesh;
class Transform;
}  // namespace Engine

namespace GameAssets::Scripts::Racing {

// The road a race is driven on, as the window draws it: an asphalt strip with its edge and centre
// markings between the track's left and right limit lines, and a white band across it at the
// finish (the second-to-last racing-line point). Built once when the race template starts, from
// the lines its track manager prepared; both objects go with the template.
class RaceRoad : public Engine::Behaviour {
 public:
  static constexpr int32_t kTerrainLayer = 19;
  static constexpr float kSurfaceRise = 0.03f;    // above the ground, under the race line
  static constexpr float kFinishRise = 0.05f;     // over the surface
  static constexpr float kFinishDepth = 2.0f;     // along the road
  static constexpr float kMetresPerTile = 20.0f;  // the road texture repeats along the road
  static constexpr std::string_view kRoadTexture = "textures/Road.png";

  // A strip between two lines of equal length, flat faces up (clockwise seen from above), u across
  // from left (0) to right (1), v along by `metresPerTile`. Null for fewer than 2 pairs.
  static std::shared_ptr<Engine::Mesh> Strip(const std::vector<Engine::Vector3>& left,
                                             const std::vector<Engine::Vector3>& right, float metresPerTile);

  // A child of `parent` on the terrain layer drawing `mesh`, whose points are given in world
  // coordinates and stay where they are, with `texture` (none for a plain colour) and `color`.
  static Engine::GameObject* Piece(Engine::Transform& parent, const char* name, std::shared_ptr<Engine::Mesh> mesh,
                                   std::string_view texture, const Engine::Color& color);

  Engine::GameObject* Surface() const { return _surface.Get(); }
  Engine::GameObject* Finish() const { return _finish.Get(); }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::GameObject> _surface;
  Engine::Ref<Engine::GameObject> _finish;
};

}  // namespace GameAssets::Scripts::Racing
