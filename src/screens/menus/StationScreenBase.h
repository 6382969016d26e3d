#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "ui/framework/ScreenBase.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine
namespace GameAssets::Scripts::Data {
class VehicleData;
}
namespace GameAssets::Scripts::Economy {
class StationGoods;
struct StationQuote;
struct StationReceipt;
enum class StationRefusal : uint8_t;
}  // namespace GameAssets::Scripts::Economy

namespace GameAssets::Scripts::Interface {

// What the refuel and repair screens share: the backdrop panel, the slider of whole units from 0
// to the room the current car has, the amount and its price, the purchase, and the camera, car
// and minimap while the screen is open. What is sold, its price and the sale are the station's
// goods (`Economy::StationSale` over `Economy::StationGoods`); a screen only shows them.
// Open: preset to the room, click, fade, cinematic camera, backdrop in the main menu or over the
// big map, the car stopped, the minimap closed. Close: click, fade, third-person camera, the car
// given back, the minimap opened. Without a player neither handler does anything.
// The purchase quotes the amount again at the room left now (so only what the car takes is
// paid); a refusal for nothing to sell or an unknown car plays the failed sound (the wallet
// answers one it cannot cover); a sale is shown and the slider preset to the room now left.
class StationScreenBase : public ScreenBase {
 public:
  Engine::Ref<Engine::GameObject> artPanel;

  // The room the current car has, in whole units; 0 without a car.
  float Maximum() const;
  // The slider and the amount to the room.
  void PresetToMaximum();
  // The amount (whole units, within the slider's range), its price and the two texts.
  void SetDesired(float value);
  void OnSliderValueChanged(float value);
  void Buy();

 protected:
  // The slider's texts, the slider and the purchase, as each screen binds them.
  struct StationControls {
    Engine::Ref<Engine::Text>& amountText;
    Engine::Ref<Engine::Text>& costText;
    Engine::Ref<Engine::Slider>& slider;
    const char* buyButtonPath;
  };

  // What differs between the stations: the controls, the goods, where the amount and its price
  // are kept, the amount's text and what a sale or a refusal shows.
  virtual StationControls Controls() = 0;
  virtual const Economy::StationGoods& Goods() const = 0;
  virtual Economy::StationGoods& Goods() = 0;
  virtual float Desired() const = 0;
  virtual void Keep(const Economy::StationQuote& quote) = 0;
  virtual void ShowAmount(const Data::VehicleData* car, float amount) = 0;
  virtual void Sold(const Economy::StationReceipt& receipt) = 0;
  // A refused sale leaves the screen as it was; the fuel station also logs why.
  virtual void Refused(Economy::StationRefusal /*refusal*/) {}

  // The creation hook of a screen `T`: one per world (a later instance destroys its own object
  // and binds nothing), kept across scene loads when it is a root; then `AwakeStation`.
  template <class T>
  void AwakeSingleStation(T& screen) {
    Engine::World& world = GetWorld();
    if (!world.RegisterSingle(&screen)) {
      world.Destroy(&GetGameObject());
      return;
    }
    if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
    AwakeStation();
  }
  // The destruction hook of the world's one `T`; a later instance's does nothing.
  template <class T>
  void DestroySingleStation(T& screen) {
    Engine::World& world = GetWorld();
    if (world.Single<T>() != &screen) return;
    DestroyStation();
    ScreenBase::OnDestroy();
    world.UnregisterSingle(&screen);
  }
  // Adds `action` to the button at `path` below this object; it does nothing while loading.
  void BindButton(const char* path, std::function<void()> action);
  static bool Loading();
  static void PlayFailed();
  static const Data::VehicleData* CurrentCar();

 private:
  // Binds the controls from "Window/Amount", "Window/Cost" and "Window/Slider" (a slider of whole
  // numbers calling `OnSliderValueChanged`), runs the base creation hook, binds `artPanel` from
  // the child "ArtPanel" when unset, subscribes the handlers, and the buttons: the purchase calls
  // `Buy`, "Window/Close" hides the screen.
  void AwakeStation();
  void DestroyStation();
  void OnOpenStation();
  void OnCloseStation();

  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
