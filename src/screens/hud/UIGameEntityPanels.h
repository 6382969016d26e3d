#pragma once

#include <cstdint>
#include <string>

#include "definitions/driving/VehicleData.h"
#include "engine/core/ChangeWatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/damageable/DamageableEntity.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "kinds/types/GameEntityTypes.h"
#include "screens/hud/IGameplayHudController.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIGageValue.h"
#include "ui/kit/UISelectionEntry.h"

namespace Varkendel {

#define UI_ENTITY_VISIBILITY_VALUES(X) X(VisibleWhenSelected, 0) X(VisibleWhenNearby, 1) X(AlwaysVisible, 2)
enum class UIEntityVisibility : int32_t { UI_ENTITY_VISIBILITY_VALUES(ENGINE_ENUM_VALUE) };

// The first child of `owner` with that name, searched through inactive children too.
Engine::GameObject* FindNamedChild(Engine::GameObject& owner, const std::string& name);
// The text wrapper on the named child, when `ref` is unset.
void BindNamedText(Engine::Ref<TextWrapper>& ref, Engine::GameObject& owner, const char* name);
// The gauge's text and fill from the named child (its text wrapper and image), when unset.
void BindNamedGage(UIGageValue& gage, Engine::GameObject& owner, const char* name);

}  // namespace Varkendel

ENGINE_ENUM_NAMES(Varkendel::UIEntityVisibility, UI_ENTITY_VISIBILITY_VALUES);
#undef UI_ENTITY_VISIBILITY_VALUES

namespace Varkendel {

// A panel over a live world entity (a name plate, a label, the HUD's target panels). Every half
// second it decides whether it shows, by distance to the player's character and by what the
// player has selected, switching its canvas rather than its object; while shown it keeps one
// text current every frame. Unset texts come from the children "Title", "TitleB" and
// "Description".
template <class T>
class UIBaseGameEntityT : public UISelectionEntry<Engine::Ref<T>> {
  // What every frame reads comes first, beside the entry's own countdown and record, so a
  // frame touches few of the panel's cache lines.
  // Whether the canvas is enabled, kept by the canvas's notices to its watch; the watch lets go
  // once the canvas is destroyed. A frame's "is it shown" reads only these two.
  bool canvasEnabled_ = false;
  struct CanvasWatch final : Engine::ChangeWatch {
    explicit CanvasWatch(bool& enabled) : enabled(enabled) {}
    Engine::Canvas* canvas = nullptr;
    bool& enabled;
    void Changed() override { enabled = canvas->Enabled(); }
  };
  CanvasWatch canvas_{canvasEnabled_};
  // The text last written and its object: while the chosen text's handle shares this one's slot,
  // it is the same live text, and neither the text nor the handle's slot is read for it.
  Engine::Ref<TextWrapper> shownText_;
  Engine::GameObject* shownObject_ = nullptr;
  std::string shownValue_;
  bool shownTranslated_ = true;
  int32_t castId_ = 0;  // the entity castCar_ was cast from (ids are never reused)
  VehicleEntity* castCar_ = nullptr;

 public:
  using Visibility = UIEntityVisibility;
  Engine::Ref<TextWrapper> uiTextTitle;
  Engine::Ref<TextWrapper> uiTextTitleB;
  Engine::Ref<TextWrapper> uiTextDescription;
  Visibility visibility = Visibility::VisibleWhenSelected;
  float visibleDistance = 30;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry<Engine::Ref<T>>::Fields(v);
    v("visibility", visibility);
    v("visibleDistance", visibleDistance);
  }

  T* Entity() const { return this->Data().Get(); }
  void SetEntity(T* entity) { this->SetData(Engine::Ref<T>(entity)); }

  Engine::Canvas& CacheCanvas() {
    if (canvas_.Attached()) return *canvas_.canvas;
    Engine::Canvas* canvas = this->template GetComponent<Engine::Canvas>();
    if (!canvas) canvas = this->GetGameObject().template AddComponent<Engine::Canvas>();
    canvas_.canvas = canvas;
    canvasEnabled_ = canvas->Enabled();
    canvas->WatchLife(canvas_);
    return *canvas;
  }
  bool IsCanvasEnabled() {
    CacheCanvas();
    return canvasEnabled_;
  }

  virtual bool ValidateToUpdateUI() {
    IOwningCharacterController* controller = IOwningCharacterController::Instance();
    return Entity() && controller && controller->OwningCharacter();
  }

  void UpdateData() override {}

  // The visibility decision.
  void UpdateUi() override {
    if (!ValidateToUpdateUI()) {
      CacheCanvas().SetEnabled(false);
      return;
    }
    DecideVisibility();
  }

 protected:
  // The visibility decision once the panel has passed ValidateToUpdateUI.
  void DecideVisibility() {
    Engine::Canvas& canvas = CacheCanvas();
    T* entity = Entity();
    BaseGameEntity* owning = IOwningCharacterController::Instance()->OwningCharacter();
    if (static_cast<BaseGameEntity*>(entity) == owning || visibility == Visibility::AlwaysVisible) {
      canvas.SetEnabled(true);
      return;
    }
    const bool near = Engine::Vector3::Distance(owning->GetTransform().Position(), entity->GetTransform().Position()) <=
                      visibleDistance;
    if (visibility == Visibility::VisibleWhenNearby) {
      canvas.SetEnabled(near);
      return;
    }
    IGameplayHudController* controller = IGameplayHudController::Instance();
    BaseGameEntity* selected = controller ? controller->SelectedEntity() : nullptr;
    // The same entity: the same object, or the same spawned network object.
    const bool same = selected && (selected == static_cast<BaseGameEntity*>(entity) ||
                                   (selected->ObjectId() != 0 && selected->ObjectId() == entity->ObjectId()));
    canvas.SetEnabled(same && near);
  }

  void Awake() override {
    UISelectionEntry<Engine::Ref<T>>::Awake();
    BindNamedText(uiTextTitle, this->GetGameObject(), "Title");
    BindNamedText(uiTextTitleB, this->GetGameObject(), "TitleB");
    BindNamedText(uiTextDescription, this->GetGameObject(), "Description");
    CacheCanvas().SetEnabled(false);
  }

  void Update() override {
    UISelectionEntry<Engine::Ref<T>>::Update();
    if (!IsCanvasEnabled()) return;
    // The entity's and the title's handle slots lie apart in memory: ask for both at once.
    Engine::Prefetch(this->Data().Slot().get());
    Engine::Prefetch(uiTextTitle.Slot().get());
    const Engine::Ref<TextWrapper>* text = nullptr;
    bool translated = true;
    // Made in place: the entity's text is copied once, into the value compared below.
    const std::string value = ShownValue(text, translated);
    if (!text) return;
    // The panel's text is its own: it is written when it changes, not every frame.
    if (text->Slot() != shownText_.Slot() || value != shownValue_ || translated != shownTranslated_) {
      shownText_ = *text;
      shownObject_ = &shownText_->GetGameObject();
      shownValue_ = value;
      shownTranslated_ = translated;
      if (translated) shownText_->SetTextWithTranslation(value);
      else shownText_->SetText(value);
    }
    Engine::GameObject& shown = *shownObject_;
    if (shown.ActiveSelf() == value.empty()) shown.SetActive(!value.empty());
  }

 private:
  // The text the panel keeps current (the first of title, second title and description that is
  // set; null when none is) and what it should show; `translated` is false for a car's plain name.
  std::string ShownValue(const Engine::Ref<TextWrapper>*& text, bool& translated) {
    T* entity = Entity();
    if (uiTextTitle) {
      text = &uiTextTitle;
      if (VehicleEntity* car = AsCar(entity)) {
        translated = false;
        return car->vehicleData ? car->vehicleData->entityName : std::string();
      }
      return entity ? entity->Title() : std::string();
    }
    if (uiTextTitleB) {
      text = &uiTextTitleB;
      return entity ? entity->TitleB() : std::string();
    }
    if (uiTextDescription) {
      text = &uiTextDescription;
      return entity ? entity->Description() : std::string();
    }
    return {};
  }

  // The entity as a car, looked up once per entity.
  VehicleEntity* AsCar(T* entity) {
    if (!entity) return nullptr;
    if (entity->InstanceId() != castId_) {
      castId_ = entity->InstanceId();
      castCar_ = dynamic_cast<VehicleEntity*>(static_cast<BaseGameEntity*>(entity));
    }
    return castCar_;
  }
};

// A panel over an entity with hit points: the HP gauge (from the child "Hp" when unset), and
// hidden while the entity is dead when asked.
template <class T>
class UIDamageableEntityT : public UIBaseGameEntityT<T> {
 public:
  UIGageValue uiGageHp;
  bool hideWhileDead = false;
  int32_t currentHp = 0;
  int32_t maxHp = 0;

  template <class V>
  void Fields(V& v) {
    UIBaseGameEntityT<T>::Fields(v);
    v("uiGageHp", uiGageHp);
    v("hideWhileDead", hideWhileDead);
  }

  bool ValidateToUpdateUI() override {
    if (!UIBaseGameEntityT<T>::ValidateToUpdateUI()) return false;
    T* entity = this->Entity();
    const auto* damageable = dynamic_cast<const DamageableEntity*>(static_cast<const BaseGameEntity*>(entity));
    const bool dead = damageable && damageable->CurrentHp() <= 0;
    return !(hideWhileDead && dead) && entity->IsClient();
  }

 protected:
  void Awake() override {
    UIBaseGameEntityT<T>::Awake();
    BindNamedGage(uiGageHp, this->GetGameObject(), "Hp");
  }
  void Update() override {
    UIBaseGameEntityT<T>::Update();
    if (!this->IsCanvasEnabled()) return;
    const DamageableEntity* damageable = AsDamageable(this->Entity());
    currentHp = damageable ? damageable->CurrentHp() : 0;
    maxHp = damageable ? damageable->MaxHp() : 0;
    uiGageHp.Update(currentHp, maxHp);
  }

 private:
  // The entity as one with hit points, looked up once per entity.
  const DamageableEntity* AsDamageable(T* entity) {
    if (!entity) return nullptr;
    if (entity->InstanceId() != castId_) {
      castId_ = entity->InstanceId();
      damageable_ = dynamic_cast<const DamageableEntity*>(static_cast<const BaseGameEntity*>(entity));
    }
    return damageable_;
  }

  int32_t castId_ = 0;  // the entity damageable_ was cast from (ids are never reused)
  const DamageableEntity* damageable_ = nullptr;
};

class UIBaseGameEntity : public UIBaseGameEntityT<BaseGameEntity> {};
class UINpcEntity : public UIBaseGameEntityT<NpcEntity> {};
class UIDamageableEntity : public UIDamageableEntityT<BaseGameEntity> {};

}  // namespace Varkendel
