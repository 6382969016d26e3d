/*
 * Turns a car or avatar record into one list entry and passes presses on to the menu for that kind
 * of record. Filling works out the price and ownership from the economy, the profile and the
 * record's tier, and keeps both in the entry, where the list screen reads them. The record pointer
 * is kept as well, so the entry can be filled again after the profile changes.
 */
#include "screens/garage/SelectionButton.h"

#include "definitions/driving/AvatarData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/VehicleData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/save/DataHolder.h"
#include "screens/garage/AvatarSelectionMenu.h"
#include "screens/garage/GarageCalls.h"
#include "screens/garage/GarageTexts.h"
#include "screens/garage/VehicleSelectionMenu.h"
#include "systems/economy/EconomyManager.h"
#include "ui/framework/ChildBinding.h"

namespace GameAssets::Scripts::Interface {

void SelectionButton::BindChildren() {
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(button, self, "");
  ChildBinding::Bind(selectionName, self, "Name");
  ChildBinding::Bind(selectionIcon, self, "Icon");
  ChildBinding::Bind(activeObject, self, "Active");
  ChildBinding::Bind(selectedObject, self, "Selected");
  ChildBinding::Bind(priceObject, self, "PriceTag");
  ChildBinding::Bind(selectionPrice, self, "PriceTag/Price");
  ChildBinding::Bind(currencyIcon, self, "PriceTag/Currency");
  ChildBinding::Bind(purchasedObject, self, "Purchased");
  ChildBinding::Bind(clubIcon, self, "ClubIcon");
  ChildBinding::Bind(classIcon, self, "ClassIcon");
}

void SelectionButton::Awake() {
  BindChildren();
  // The handle is kept so that OnDestroy can take this handler off the button, since the lambda
  // holds a pointer to this entry.
  if (Engine::Button* b = button.Get()) clickHandle_ = b->onClick.Add([this] { SelectedPressed(); });
}

void SelectionButton::OnDestroy() {
  if (Engine::Button* b = button.Get()) b->onClick.Remove(clickHandle_);
}

void SelectionButton::SetSelectButton(const BaseGameData* data) {
  BindChildren();
  entityData = data;
  // Reset first because entries are refilled: a record that is null or of neither kind must not
  // keep the previous price or ownership.
  price = 0;
  owned = false;
  // The widgets keep their earlier content for a null record; a press is then ignored because
  // entityData is null.
  if (!data) return;
  if (Engine::Image* icon = selectionIcon.Get()) icon->sprite = data->entityIcon.key;
  if (Engine::Text* name = selectionName.Get()) name->SetText(data->entityName);
  const Managers::ReferenceManager* references = Managers::ReferenceManager::Instance();
  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  Engine::Image* currency = currencyIcon.Get();
  if (const auto* avatar = dynamic_cast<const Data::AvatarData*>(data)) {
    if (currency && references) currency->sprite = references->CurrencyIconMono(avatar->currencyType).key;
    if (economy) price = economy->Prices().AvatarPrice(avatar->priceTier);
    // The mark follows the profile's active index, so without a profile no entry carries it.
    GarageCalls::SetActive(selectedObject, holder && avatar->entityIndex == holder->playerAvatarIndex);
    // A free avatar counts as owned even when the profile has no entry for it, or when there is no
    // profile at all.
    owned = (holder && holder->GetAvatarOwned(avatar->entityIndex)) || avatar->priceTier == Data::AvatarPriceTier::Free;
  } else if (const auto* car = dynamic_cast<const Data::VehicleData*>(data)) {
    if (currency && references) currency->sprite = references->CurrencyIconMono(car->currencyType).key;
    if (economy) price = economy->Prices().VehiclePrice(car->priceTier);
    GarageCalls::SetActive(selectedObject, holder && car->entityIndex == holder->playerVehicleIndex);
    // Same rule as for avatars: ownership in the profile or the free tier is enough.
    owned = (holder && holder->GetVehicleOwned(car->entityIndex)) || car->priceTier == Data::VehiclePriceTier::Free;
    if (references) {
      if (Engine::Image* icon = clubIcon.Get()) icon->sprite = references->RacingClubIcon(car->racingClubType).key;
      if (Engine::Image* icon = classIcon.Get()) icon->sprite = references->SubClassIcon(car->subClass).key;
    }
  }
  if (Engine::Text* text = selectionPrice.Get()) text->SetText(GarageTexts::Price(price));
  // Price tag and purchased mark are opposites. An unowned car priced 500 shows the tag with 500;
  // once owned, the tag is hidden though price still holds 500.
  GarageCalls::SetActive(priceObject, !owned);
  GarageCalls::SetActive(purchasedObject, owned);
}

void SelectionButton::SelectedPressed() {
  if (!entityData || GarageCalls::Loading()) return;
  // The record's type picks the menu, and a press does nothing when that menu has no instance. The
  // entry does not mark itself; the menu does that through ShowActive and SetInteractable.
  if (dynamic_cast<const Data::VehicleData*>(entityData)) {
    if (VehicleSelectionMenu* menu = VehicleSelectionMenu::Instance()) menu->SetSelection(entityData);
  } else if (dynamic_cast<const Data::AvatarData*>(entityData)) {
    if (AvatarSelectionMenu* menu = AvatarSelectionMenu::Instance()) menu->SetSelection(entityData);
  }
}

void SelectionButton::SetInteractable(bool interactable) {
  BindChildren();
  if (Engine::Button* b = button.Get()) b->interactable = interactable;
}

void SelectionButton::ShowActive(bool show) {
  BindChildren();
  GarageCalls::SetActive(activeObject, show);
}

}  // namespace GameAssets::Scripts::Interface
