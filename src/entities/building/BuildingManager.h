/*
 * Holds the detector templates by footprint and lets a visitor reach each one by name.
 * GameBuildingEntity::DetectorTemplate picks the pointer for a piece's block type; the preview
 * then clones that object, while the server's placement check only reads the boxes on it and on
 * its first child.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Varkendel {

// The building templates a scene offers, held for the building tools; no behaviour of its own.
class BuildingManager : public Engine::Behaviour {
 public:
  // A template may stay null: DetectorTemplate then returns null and BuildingPlacement::CanBuildAt
  // refuses the piece everywhere.
  Engine::GameObject* block1X1 = nullptr;
  Engine::GameObject* block2X2 = nullptr;
  Engine::GameObject* block3X3 = nullptr;
  Engine::GameObject* window1X1 = nullptr;
  Engine::GameObject* window2X2 = nullptr;
  Engine::GameObject* window3X3 = nullptr;
  Engine::GameObject* prism1X1 = nullptr;
  Engine::GameObject* stairs1X1 = nullptr;
  Engine::GameObject* furniture1X1X1_ceiling = nullptr;
  Engine::GameObject* furniture1X1X1_wall = nullptr;
  Engine::GameObject* furniture1X2X1_wall = nullptr;
  // Also used for crafting stations, so a change to its boxes changes where those can stand.
  Engine::GameObject* furniture1X1X1_floor = nullptr;
  Engine::GameObject* furniture1X2X1_floor = nullptr;
  Engine::GameObject* furniture1X3X1_floor = nullptr;
  Engine::GameObject* furniture1X4X1_floor = nullptr;
  Engine::GameObject* furniture2X2X1_floor = nullptr;
  Engine::GameObject* furniture1X1X2_floor = nullptr;
  Engine::GameObject* furniture1X2X2_floor = nullptr;

  // The visitor gets each pointer by reference with its name as the key. A new template needs a
  // field, a line here and a case in DetectorTemplate.
  template <class V>
  void Fields(V& v) {
    v("block1X1", block1X1);
    v("block2X2", block2X2);
    v("block3X3", block3X3);
    v("window1X1", window1X1);
    v("window2X2", window2X2);
    v("window3X3", window3X3);
    v("prism1X1", prism1X1);
    v("stairs1X1", stairs1X1);
    v("furniture1X1X1_ceiling", furniture1X1X1_ceiling);
    v("furniture1X1X1_wall", furniture1X1X1_wall);
    v("furniture1X2X1_wall", furniture1X2X1_wall);
    v("furniture1X1X1_floor", furniture1X1X1_floor);
    v("furniture1X2X1_floor", furniture1X2X1_floor);
    v("furniture1X3X1_floor", furniture1X3X1_floor);
    v("furniture1X4X1_floor", furniture1X4X1_floor);
    v("furniture2X2X1_floor", furniture2X2X1_floor);
    v("furniture1X1X2_floor", furniture1X1X2_floor);
    v("furniture1X2X2_floor", furniture1X2X2_floor);
  }
};

}  // namespace Varkendel
