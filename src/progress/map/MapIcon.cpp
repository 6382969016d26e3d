/*
 * Turns location records and progress data into what an icon shows: pictures, tints, level text,
 * stars, locks and a race preview. Children are bound by name first, and the SetMapItemData
 * methods then write into whichever of them exist, so a template may leave some out. Colours and
 * shared pictures come from ReferenceManager, and levels and the current car from IMapServices;
 * when either is absent, the parts that depend on it keep their former look.
 */
#include "progress/map/MapIcon.h"

#include <string>

#include "definitions/driving/ParkingData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/VehicleData.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/map/IMapServices.h"
#include "progress/map/MapBinding.h"

namespace GameAssets::Scripts::Map {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void SetShown(Engine::Image* image, bool shown) {
  if (image) image->GetGameObject().SetActive(shown);
}

void Tint(Engine::Image* image, const Engine::Color& color) {
  if (image) image->color = color;
}

void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace

void MapIcon::BindChildren() {
  iconTransform = &GetTransform();
  MapBinding::Bind(icon, GetGameObject(), "Icon");
  MapBinding::Bind(selected, GetGameObject(), "Selected");
  MapBinding::Bind(canvasGroup, GetGameObject(), "");
}

void MapIcon::ShowSelected(bool show) { SetShown(selected, show); }

void LockableMapIcon::BindChildren() {
  // The base call binds the picture that SetMapItemData tints along with the lock.
  MapIcon::BindChildren();
  MapBinding::Bind(lockIcon, GetGameObject(), "Lock");
}

void LockableMapIcon::SetMapItemData(bool isUnlocked) {
  // The lock is hidden, not just recoloured, when unlocked, and this works even without the colour
  // source.
  SetShown(lockIcon.Get(), !isUnlocked);
  if (const Managers::ReferenceManager* refs = Managers::ReferenceManager::Instance()) {
    const Engine::Color& color = isUnlocked ? refs->unlockedColor : refs->lockedColor;
    Tint(lockIcon.Get(), color);
    Tint(icon.Get(), color);
  }
}

void PropertyMapIcon::BindChildren() {
  MapIcon::BindChildren();
  MapBinding::Bind(lockIcon, GetGameObject(), "Lock");
  MapBinding::Bind(levelText, GetGameObject(), "Level");
}

void PropertyMapIcon::SetMapItemData(const Data::PropertyData* data, const Progress::RuntimeEventData* runtimeData) {
  if (!data || !runtimeData) return;
  // The shown level is the base level of the property's class plus the points earned: base 3 with
  // 2 points reads "L5".
  if (const IMapServices* services = IMapServices::Instance())
    SetText(levelText,
            "L" + std::to_string(services->PropertyBaseLevel(data->propertyClass) + runtimeData->eventLevelPoints));
  // A property in the Free tier counts as owned even while its record is not unlocked, so it never
  // shows a lock.
  const bool forSale = data->propertyPriceTier != Data::PropertyPriceTier::Free && !runtimeData->eventUnlocked;
  SetShown(lockIcon.Get(), forSale);
  if (const Managers::ReferenceManager* refs = Managers::ReferenceManager::Instance()) {
    Tint(icon.Get(), forSale ? refs->notOwnedColor : refs->ownedColor);
    Tint(lockIcon.Get(), forSale ? refs->lockedColor : refs->unlockedColor);
  }
}

void VehicleEventMapIcon::BindChildren() {
  MapIcon::BindChildren();
  MapBinding::Bind(star1, GetGameObject(), "Star1");
  MapBinding::Bind(star2, GetGameObject(), "Star2");
  MapBinding::Bind(star3, GetGameObject(), "Star3");
  MapBinding::Bind(lockIcon, GetGameObject(), "Lock");
  MapBinding::Bind(colorCodeOutline, GetGameObject(), "Outline");
  MapBinding::Bind(levelText, GetGameObject(), "Level");
  // This has to run for the first time while the preview is still a child of the icon, because
  // MapController::CreateMapItem then moves it out to be a sibling.
  MapBinding::Bind(preview, GetGameObject(), "Preview");
  MapBinding::Bind(racePreviewImage, GetGameObject(), "Preview/PreviewImage");
}

// The preview is drawn beside the icon, not inside it, so it goes with the icon.
void VehicleEventMapIcon::OnDestroy() {
  Engine::GameObject* go = preview.Get();
  // A preview still under the icon is destroyed along with it, so only one that was moved out
  // needs destroying here.
  if (go && !go->IsDestroyed() && !go->GetTransform().IsChildOf(GetTransform())) GetWorld().Destroy(go);
}

void VehicleEventMapIcon::SetMapItemData(const Data::VehicleEventData* data,
                                         const Progress::RuntimeEventData* runtimeData) {
  // A vehicle event without a progress record (a kind with no runs of its own) shows nothing.
  if (!data || !runtimeData) return;
  const Managers::ReferenceManager* refs = Managers::ReferenceManager::Instance();
  const IMapServices* services = IMapServices::Instance();
  if (const auto* race = dynamic_cast<const Data::RaceData*>(data)) {
    if (Engine::Image* image = racePreviewImage.Get()) {
      image->sprite = race->previewImage.key;
      // The picture takes the size given in the race record, so previews of different tracks keep
      // their own proportions.
      Engine::RectTransform::Ensure(image->GetGameObject())
          .SetSizeDelta(Engine::Vector2(race->previewWidth, race->previewHeight));
    }
    // This is a local position, so it is relative to the icons' parent once the preview has been
    // moved there. Calling this before that move would place it relative to the icon instead.
    if (Engine::GameObject* go = preview.Get()) go->GetTransform().SetLocalPosition(race->previewLocation);
    SetText(levelText, "L" + std::to_string(runtimeData->eventLevel));
    if (refs) Tint(colorCodeOutline.Get(), refs->raceColor);
    const Data::VehicleData* car = services ? services->CurrentVehicleData() : nullptr;
    // A race icon shows the club of the player's current car, not something from the race record,
    // so it has to be filled again after a change of car.
    if (refs && car && icon) icon->sprite = refs->RacingClubIcon(car->racingClubType).key;
  } else if (dynamic_cast<const Data::ParkingData*>(data)) {
    SetText(levelText, "L" + std::to_string(runtimeData->eventLevel));
    if (refs) Tint(colorCodeOutline.Get(), refs->parkingColor);
    if (refs && icon) icon->sprite = refs->parkingIcon.key;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1;
  }
  const int32_t best = runtimeData->eventBestPosition;
  // Position 1 lights three stars, 2 lights the first two and 3 only the first. Zero or anything
  // past 3 lights none.
  SetShown(star1, best >= 1 && best <= 3);
  SetShown(star2, best == 1 || best == 2);
  SetShown(star3, best == 1);
  // This must come after the race or parking tint above, which it replaces once the event has been
  // won.
  if (best == 1 && refs) Tint(colorCodeOutline.Get(), refs->eventCompleteColor);
  if (refs) Tint(lockIcon.Get(), runtimeData->eventUnlocked ? refs->unlockedColor : refs->lockedColor);
  SetShown(lockIcon.Get(), !runtimeData->eventUnlocked);
}

void VehicleEventMapIcon::ShowPreview(bool show) {
  Engine::GameObject* go = preview.Get();
  if (!go) return;
  // Raising it among its siblings draws it over icons that were added or raised later.
  if (show) go->GetTransform().SetAsLastSibling();
  go->SetActive(show);
}

}  // namespace GameAssets::Scripts::Map
