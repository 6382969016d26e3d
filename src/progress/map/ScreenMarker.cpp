/*
 * Places the two on-screen indicators every frame. SetScreenMarker and SetAssistantMarker store a
 * target and an active flag; PlaceFrame then decides from the game state which indicators show,
 * and Aim writes the distance and moves the indicator to the point that Place computes. The stored
 * flags outlive a frame in which everything is hidden, so the indicators return by themselves when
 * an event ends.
 */
#include "progress/map/ScreenMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FirstInstance.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"
#include "progress/map/IMapServices.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapBinding.h"
#include "progress/map/MapIcon.h"

namespace GameAssets::Scripts::Map {

namespace {

// Called every frame, so it touches the object just when its state has to change.
void Show(Engine::GameObject* ui, bool show) {
  if (ui && ui->ActiveSelf() != show) ui->SetActive(show);
}

std::string IconSprite(const LocationHolder* holder) {
  const MapIcon* icon = holder ? holder->mainMapIcon.Get() : nullptr;
  const Engine::Image* image = icon ? icon->icon.Get() : nullptr;
  return image ? image->sprite : std::string();
}

bool EventRunning() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  return locations && (locations->currentRacingEvent || locations->currentParkingEvent);
}

}  // namespace

void ScreenMarker::Awake() {
  Engine::World& world = GetWorld();
  // A duplicate leaves here with registered_ still false, so its OnDestroy does not unregister the
  // first instance.
  if (!Engine::KeepFirstInstance(*this)) return;
  registered_ = world.RegisterSingle(this);
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
  Engine::GameObject& root = GetGameObject();
  MapBinding::Bind(targetUi, root, "Target");
  MapBinding::Bind(distanceText, root, "Target/Distance");
  MapBinding::Bind(targetIcon, root, "Target/Icon");
  MapBinding::Bind(targetAssistantUi, root, "Assistant");
  MapBinding::Bind(distanceAssistantText, root, "Assistant/Distance");
  MapBinding::Bind(targetAssistantIcon, root, "Assistant/Icon");
  // Hiding comes after the binding, since these calls reach the objects through the bound
  // references.
  SetScreenMarker(false, nullptr);
  SetAssistantMarker(false, nullptr);
}

void ScreenMarker::OnDestroy() {
  if (registered_) GetWorld().UnregisterSingle(this);
}

void ScreenMarker::SetScreenMarker(bool active, const LocationHolder* holder) {
  isActive = active;
  if (Engine::GameObject* ui = targetUi.Get()) ui->SetActive(active);
  if (!active || !holder) return;
  // The position is copied, so a holder that moves later needs another call to move its indicator.
  _targetPos = holder->GetWorldCoordinates();
  _targetSprite = IconSprite(holder);
}

void ScreenMarker::SetAssistantMarker(bool active, const LocationHolder* holder) {
  isAssistantActive = active;
  if (Engine::GameObject* ui = targetAssistantUi.Get()) ui->SetActive(active);
  if (!active || !holder) return;
  _targetAssistantPos = holder->GetWorldCoordinates();
  _targetAssistantSprite = IconSprite(holder);
}

std::optional<Engine::Vector2> ScreenMarker::Place(const Engine::Vector3& projected, const Engine::Vector2& screen) {
  if (Engine::Mathf::Approximately(projected.z, 0.0f)) return std::nullopt;
  const Engine::Vector2 half(screen.x / 2, screen.y / 2);
  Engine::Vector2 c(projected.x - half.x, projected.y - half.y);
  Engine::Vector2 at;
  const bool inView = projected.x >= 0 && projected.x <= screen.x && projected.y >= 0 && projected.y <= screen.y;
  if (projected.z >= 0 && inView) {
    at = Engine::Vector2(projected.x, projected.y);
  } else {
    // A point behind the camera projects mirrored through the screen centre, so the direction is
    // turned round to lead the player the right way.
    if (projected.z < 0) c = Engine::Vector2(-c.x, -c.y);
    const float length = std::sqrt(c.x * c.x + c.y * c.y);
    Engine::Vector2 n = length > 1e-5f ? Engine::Vector2(c.x / length, c.y / length) : Engine::Vector2();
    // A zero component would divide by zero below; 0.01 keeps the direction almost the same.
    if (n.x == 0) n.x = 0.01f;
    if (n.y == 0) n.y = 0.01f;
    const Engine::Vector2 xHit(n.x * half.x / std::fabs(n.x), n.y * half.x / std::fabs(n.x));
    const Engine::Vector2 yHit(n.x * half.y / std::fabs(n.y), n.y * half.y / std::fabs(n.y));
    const float xSq = xHit.x * xHit.x + xHit.y * xHit.y;
    const float ySq = yHit.x * yHit.x + yHit.y * yHit.y;
    // The ray from the centre meets a side border and a top or bottom border, and the nearer hit
    // is on the screen's edge. On 1920 by 1080, a point in front at (2880, 540) gives hits of
    // (960, 9.6) and (54000, 540); the first wins, giving (1920, 549.6), and the margin pulls x
    // back to 1820.
    const Engine::Vector2 hit = xSq < ySq ? xHit : yHit;
    at = Engine::Vector2(half.x + hit.x, half.y + hit.y);
  }
  // The upper bound is never below the lower one, which std::clamp requires; on a screen narrower
  // than 200 both are 100.
  at.x = std::clamp(at.x, Margin, std::max(Margin, screen.x - Margin));
  at.y = std::clamp(at.y, Margin, std::max(Margin, screen.y - Margin));
  return at;
}

void ScreenMarker::Aim(IMapServices& services, const Engine::Vector3& from, const Engine::Vector3& target,
                       Engine::GameObject& ui, Engine::Text* text, bool* placed) {
  _distance = Engine::Vector3::Distance(from, target);
  // The text is updated even when the point cannot be placed; the indicator then keeps its
  // previous position.
  if (text) text->SetText(Engine::NumberText::Fixed(_distance, 0) + " M");
  *placed = false;
  const std::optional<Engine::Vector3> projected = services.WorldToScreenPoint(target);
  if (!projected) return;
  const std::optional<Engine::Vector2> at = Place(*projected, services.ScreenSize());
  if (!at) return;
  ui.GetTransform().SetPosition(Engine::Vector3(at->x, at->y, 0));
  *placed = true;
}

void ScreenMarker::LateUpdate() { PlaceFrame(IMapServices::Instance()); }

void ScreenMarker::PlaceFrame(IMapServices* services) {
  const std::optional<MapPose> character = services ? services->CharacterPose() : std::nullopt;
  const std::optional<MapPose> car = services ? services->CarPose() : std::nullopt;
  if (!services || !services->HasGameplayCamera() || !character || !car || EventRunning()) {
    Show(targetUi.Get(), false);
    Show(targetAssistantUi.Get(), false);
    return;
  }
  const bool seated = services->CharacterInVehicle();
  bool placed = false;
  if (Engine::GameObject* ui = targetAssistantUi.Get()) {
    // On foot the indicator shows regardless of the assistant flag, because it then points at the
    // car.
    if (!isAssistantActive && seated) {
      Show(ui, false);
    } else {
      Show(ui, true);
      _actualAssistantTargetPos = seated ? _targetAssistantPos : car->position;
      if (Engine::Image* image = targetAssistantIcon.Get())
        image->sprite = seated ? _targetAssistantSprite : vehicleIcon.key;
      Aim(*services, character->position, _actualAssistantTargetPos, *ui, distanceAssistantText.Get(), &placed);
    }
  }
  Engine::GameObject* ui = targetUi.Get();
  if (!ui) return;
  if (!isActive) {
    Show(ui, false);
    return;
  }
  Show(ui, true);
  if (Engine::Image* image = targetIcon.Get()) image->sprite = markerIcon.key;
  _actualTargetPos = _targetPos;
  Aim(*services, character->position, _actualTargetPos, *ui, distanceText.Get(), &placed);
}

}  // namespace GameAssets::Scripts::Map
