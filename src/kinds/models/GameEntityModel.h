#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "kinds/models/ModelContainers.h"

namespace Varkendel {

class BaseCharacterModel;
class GameEffect;

// Visible: everything shown; Invisible: both hidden groups hidden; Fps: only the group hidden in
// first person hidden.
enum class EVisibleState : uint8_t { Visible = 0, Invisible = 1, Fps = 2 };

// The root of an entity's visuals. Entity code asks it for the capability it needs
// (ModelCapabilities.h) before each call; a model lacking one is skipped. It holds the named
// effect points and the parts hidden while the entity is invisible or seen in first person.
class GameEntityModel : public Engine::Behaviour {
 public:
  std::vector<Engine::GameObject*> hiddingObjects;
  std::vector<Engine::Renderer*> hiddingRenderers;
  std::vector<Engine::GameObject*> fpsHiddingObjects;
  std::vector<Engine::Renderer*> fpsHiddingRenderers;
  std::vector<EffectContainer> effectContainers;

  template <class V>
  void Fields(V& v) {
    v("hiddingObjects", hiddingObjects);
    v("hiddingRenderers", hiddingRenderers);
    v("fpsHiddingObjects", fpsHiddingObjects);
    v("fpsHiddingRenderers", fpsHiddingRenderers);
    v("effectContainers", effectContainers);
  }

  Engine::Transform* CacheTransform() const { return cacheTransform_; }
  EVisibleState VisibleState() const { return visibleState_; }
  // An unchanged state applies nothing.
  void SetVisibleState(EVisibleState state);

  // Starts a pooled instance of each template at its socket, following the socket, on the
  // character layer. Templates without a socket of this model are skipped; no templates (or none
  // placed) give an empty list.
  std::vector<GameEffect*> InstantiateEffect(const std::vector<GameEffect*>& templates);

  // Socket name -> container, built on the first use (entries without a transform skipped, the
  // first of a name kept) and never rebuilt.
  const std::unordered_map<std::string, EffectContainer>& CacheEffectContainers();

  // This model as a character model, or null (lets layers below the character models find one).
  virtual BaseCharacterModel* AsCharacterModel() { return nullptr; }

  // The layer models put what they show on: the game's character layer (0 without game settings).
  static int32_t CharacterLayer();

 protected:
  void Awake() override;
  // Called for every effect instance started at this model.
  virtual void AddingNewEffect(GameEffect* /*newEffect*/) {}

 private:
  static void SetHidden(const std::vector<Engine::GameObject*>& objects,
                        const std::vector<Engine::Renderer*>& renderers, bool hidden);

  Engine::Transform* cacheTransform_ = nullptr;
  EVisibleState visibleState_ = EVisibleState::Visible;
  std::unordered_map<std::string, EffectContainer> cacheEffectContainers_;
  bool effectContainersBuilt_ = false;
};

}  // namespace Varkendel
