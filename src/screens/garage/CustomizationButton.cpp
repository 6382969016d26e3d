/*
 * Fills one entry of a part list for a car or a home and hands its press to the screen that
 * previews the part. SetCustomizationButton resets the entry, works out price, ownership and the
 * owner's active index from the economy manager and the data holder, then turns these into texts
 * and marks. LockItem works on top of that result, so it belongs after a fill, which hides the
 * lock graphics. Either manager may be missing: price and active index then stay 0.
 */
#include "screens/garage/CustomizationButton.h"

#include <string>

#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/save/DataHolder.h"
#include "screens/garage/CustomizationScreenBase.h"
#include "screens/garage/GarageCalls.h"
#include "screens/garage/GarageTexts.h"
#include "systems/economy/EconomyManager.h"
#include "ui/framework/ChildBinding.h"

namespace GameAssets::Scripts::Interface {

namespace {

// Gives -1 when the owner has no such part, so a missing stock part does not get mistaken for the
// part with index 0.
template <class Part>
int32_t IndexOf(const Part* part) {
  return part ? part->entityIndex : -1;
}

}  // namespace

void CustomizationButton::BindChildren() {
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(button, self, "");
  ChildBinding::Bind(itemName, self, "Name");
  ChildBinding::Bind(itemLevelPoints, self, "Level");
  ChildBinding::Bind(itemImage, self, "Image");
  ChildBinding::Bind(itemExtraImage, self, "ExtraImage");
  ChildBinding::Bind(selectedObject, self, "Selected");
  ChildBinding::Bind(priceObject, self, "PriceTag");
  ChildBinding::Bind(itemPrice, self, "PriceTag/Price");
  ChildBinding::Bind(currencyIcon, self, "PriceTag/Currency");
  ChildBinding::Bind(purchasedObject, self, "Purchased");
  ChildBinding::Bind(lockObject, self, "Lock");
  ChildBinding::Bind(lockIcon, self, "Lock/Padlock");
}

void CustomizationButton::Awake() {
  BindChildren();
  if (Engine::Button* b = button.Get()) clickHandle_ = b->onClick.Add([this] { SelectCustomization(); });
}

void CustomizationButton::OnDestroy() {
  if (Engine::Button* b = button.Get()) b->onClick.Remove(clickHandle_);
}

void CustomizationButton::SetCustomizationButton(const Data::CustomizationData* data, const EntityData* ownerEntity) {
  BindChildren();
  customizationData = data;
  // Cleared before the null check, so a reused entry does not carry the previous part's price or
  // ownership. With null data the method stops after this, and the texts and marks already shown
  // stay.
  price = 0;
  activeIndex = 0;
  owned = false;
  if (!data) return;
  Engine::Image* image = itemImage.Get();
  // A part without an icon key keeps the sprite the image already has.
  if (image && !data->entityIcon.key.empty()) image->sprite = data->entityIcon.key;
  if (Engine::Text* name = itemName.Get()) name->SetText(data->entityName);
  if (Engine::Text* points = itemLevelPoints.Get()) points->SetText(std::to_string(data->levelPoints));
  currency = data->currencyType;
  const Managers::ReferenceManager* references = Managers::ReferenceManager::Instance();
  if (Engine::Image* icon = currencyIcon.Get(); icon && references)
    icon->sprite = references->CurrencyIconMono(currency).key;

  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  // The owner's type selects the rules. The cast also gives null for a null owner, which then
  // passes both branches and leaves price 0 and not owned.
  if (const auto* car = dynamic_cast<const Data::VehicleData*>(ownerEntity)) {
    if (economy) price = economy->Prices().VehicleCustomizationPrice(data, car->racingClubType);
    owned = data->priceTier == Data::PartPriceTier::Free;
    const int32_t carIndex = car->entityIndex;
    // Each car branch below reads the saved active part of its own kind and the index of the car's
    // stock part of that kind, so indices of different kinds are not compared.
    int32_t defaultIndex = -1;
    if (dynamic_cast<const Data::EngineCustomizationData*>(data)) {
      activeIndex = holder ? holder->GetEngineActive(carIndex) : 0;
      defaultIndex = IndexOf(car->engine);
    } else if (dynamic_cast<const Data::TurboCustomizationData*>(data)) {
      activeIndex = holder ? holder->GetTurboActive(carIndex) : 0;
      defaultIndex = IndexOf(car->turbo);
    } else if (dynamic_cast<const Data::WheelCustomizationData*>(data)) {
      activeIndex = holder ? holder->GetWheelsActive(carIndex) : 0;
      defaultIndex = IndexOf(car->wheels);
      // This replaces the free-tier result set above: for wheels, and likewise for paints and
      // vinyls, the saved ownership decides.
      owned = holder && holder->GetCustomizationOwned(data->entityIndex);
    } else if (const auto* paint = dynamic_cast<const Data::PaintCustomizationData*>(data)) {
      if (paint->isVinyl) {
        activeIndex = holder ? holder->GetVinylActive(carIndex) : 0;
        defaultIndex = IndexOf(car->vinyl);
      } else {
        // A plain paint has its colours shown on the entry: the main colour tints the item image
        // and the spec colour the extra image. Vinyls skip this.
        if (image) image->color = paint->col;
        if (Engine::Image* extra = itemExtraImage.Get()) extra->color = paint->spec;
        activeIndex = holder ? holder->GetPaintActive(carIndex) : 0;
        defaultIndex = IndexOf(car->paint);
      }
      owned = holder && holder->GetCustomizationOwned(data->entityIndex);
    }
    // The car's stock part counts as owned whatever was found above. With stock wheels of index 7
    // and no saved ownership, the entry for part 7 still ends up owned.
    if (data->entityIndex == defaultIndex) owned = true;
  } else if (const auto* property = dynamic_cast<const Data::PropertyData*>(ownerEntity)) {
    activeIndex = holder ? holder->GetPropertyCustomizationActive(property->entityIndex) : 0;
    // Homes are priced by property class, where cars use their racing club type.
    if (economy) price = economy->Prices().PropertyCustomizationPrice(data, property->propertyClass);
    owned = data->priceTier == Data::PartPriceTier::Free;
  }

  if (Engine::Text* text = itemPrice.Get()) text->SetText(GarageTexts::Price(price));
  activeItem = data->entityIndex == activeIndex;
  GarageCalls::SetActive(selectedObject, activeItem);
  ownedItem = owned;
  // Price tag and purchased mark exclude each other, both following the same flag.
  GarageCalls::SetActive(priceObject, !owned);
  GarageCalls::SetActive(purchasedObject, owned);
  // Only the graphics are hidden; lockedItem keeps its value. A lock that should be visible has to
  // be set through LockItem after each fill.
  GarageCalls::SetActive(lockObject, false);
  GarageCalls::SetActive(lockIcon, false);
}

void CustomizationButton::LockItem(bool locked, bool showLockIcon) {
  BindChildren();
  lockedItem = locked;
  // The state is stored before this return, so an entry lacking either lock object still records
  // whether it is locked.
  if (!lockIcon || !lockObject) return;
  GarageCalls::SetActive(lockObject, locked);
  if (!locked) {
    GarageCalls::SetActive(lockIcon, false);
  } else if (showLockIcon) {
    GarageCalls::SetActive(lockIcon, true);
  } else {
    // Locked without an icon shows no lock graphics at all: LockItem(true, false) turns the lock
    // object on above and off again here, while lockedItem stays true. LockItem(true, true) leaves
    // both visible.
    GarageCalls::SetActive(lockIcon, false);
    GarageCalls::SetActive(lockObject, false);
  }
}

void CustomizationButton::SelectCustomization() {
  if (!customizationData) return;
  // The part itself determines the screen, so the entry needs no link to the list it sits in;
  // without a matching screen the press does nothing.
  if (CustomizationScreenBase* screen = CustomizationScreenBase::ScreenFor(*customizationData))
    screen->PreviewCustomization(this);
}

void CustomizationButton::SetInteractable(bool interactable) {
  BindChildren();
  if (Engine::Button* b = button.Get()) b->interactable = interactable;
}

}  // namespace GameAssets::Scripts::Interface
