/*
 * Builds the line that follows a race's waypoints, plus a flat one for the map when asked, and
 * recolours the road line while the component runs. Enabling finds the current racing event,
 * stores this component on it and turns its track's waypoints into two point lists, which a shared
 * helper places on child objects. Each update then moves one blend value and writes the mixed
 * colour into the road line's material. Disabling destroys the children and clears the references.
 */
#include "systems/racing/RaceLineRenderer.h"

#include <algorithm>
#include <vector>

#include "definitions/driving/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "progress/map/LocationsManager.h"
#include "systems/racing/RaceManager.h"

namespace GameAssets::Scripts::Racing {

namespace {

RaceEventBase* CurrentEvent() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  return locations ? locations->currentRacingEvent.Get() : nullptr;
}

Engine::LineRenderer* MakeLine(Engine::Transform& parent, const char* name, int32_t layer,
                               const Engine::Material& material, float width, std::vector<Engine::Vector3> points) {
  Engine::GameObject* go = Engine::GameObject::Create(parent.GetGameObject().GetWorld(), name);
  go->GetTransform().SetParent(&parent, false);
  go->SetLayer(layer);
  auto* line = go->AddComponent<Engine::LineRenderer>();
  line->material = material;
  line->startWidth = line->endWidth = width;
  line->textureMode = Engine::LineTextureMode::RepeatPerSegment;
  line->positions = std::move(points);
  line->SetEnabled(true);
  return line;
}

}  // namespace

void RaceLineRenderer::OnEnable() {
  RaceEventBase* race = CurrentEvent();
  // Without a current event no line is built; the road line reference then stays empty and Update
  // skips the recolouring.
  if (!race) return;
  race->raceLineRenderer = this;
  const RaceManager* manager = race->pelkManager.Get();
  const WayPointsManager* track = manager ? manager->pelkwpManager.Get() : nullptr;
  std::vector<Engine::Vector3> road;
  std::vector<Engine::Vector3> map;
  if (track) {
    for (const Engine::Ref<Engine::Transform>& point : track->waypointsSerialized) {
      if (!point) continue;
      const Engine::Vector3 p = point->Position();
      road.push_back({p.x, p.y + kRoadLineRise, p.z});
      // The map point drops the waypoint's own height, so the map line is level however hilly the
      // road is: a waypoint at y 12 gives 12.1 on the road and 99004 on the map.
      map.push_back({p.x, kMapLineHeight, p.z});
    }
  }
  _raceLineRenderer =
      MakeLine(GetTransform(), "RaceLineRenderer", kTerrainLayer, raceLineMaterial, kRoadLineWidth, std::move(road));
  // The road line lies flat on the road, facing up, however the camera sees it.
  _raceLineRenderer->alignment = Engine::LineAlignment::TransformZ;
  _raceLineRenderer->GetTransform().SetRotation(Engine::Quaternion::Euler(-90, 0, 0));
  _raceLine = &_raceLineRenderer->GetGameObject();
  if (showMapLine)
    _mapLine = &MakeLine(GetTransform(), "MapLineRenderer", kMapLayer, mapLineMaterial, kMapLineWidth, std::move(map))
                    ->GetGameObject();
}

void RaceLineRenderer::OnDisable() {
  // Both lines go with the component (and with the race template).
  const std::vector<Engine::Transform*> children = GetTransform().Children();
  // This destroys every child of the object, not just the two lines, so anything else parented
  // here goes too.
  for (Engine::Transform* child : children) Engine::Destroy(&child->GetGameObject());
  _raceLineRenderer = nullptr;
  _raceLine = nullptr;
  _mapLine = nullptr;
}

void RaceLineRenderer::Update() {
  const float step = kBlendPerSecond * Engine::Time::DeltaTime();
  // The blend moves by 2 per second and stops at 0 and 1: a 0.02 s frame shifts it by 0.04, so 25
  // such frames make the full change. It advances even when the colours below are unavailable.
  _lerpValue = std::clamp(_lerpValue + (wrongSpeed ? step : -step), 0.0f, 1.0f);
  const Managers::ReferenceManager* refs = Managers::ReferenceManager::Instance();
  if (!refs) return;
  _lerpedColor = Engine::Color::Lerp(refs->rightSpeedColor, refs->wrongSpeedColor, _lerpValue);
  if (Engine::LineRenderer* line = _raceLineRenderer.Get()) {
    line->material.SetColor(kBaseColor, _lerpedColor);
    line->material.SetColor(kEmissionColor, _lerpedColor);
    // The window draws a line in its material's own colour.
    line->material.color = _lerpedColor;
  }
}

}  // namespace GameAssets::Scripts::Racing
