#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace Varkendel {

class BaseGameNetworkManager;
struct GameMessageRecord;
class TextWrapper;

// Places a notice line: a copy of the template under the container, scale 1, no rotation,
// destroyed after `visibleDuration` seconds.
TextWrapper* PlaceNoticeLine(TextWrapper& prefab, Engine::Transform* container, float visibleDuration);

// A notice line for every experience, gold and item reward the server reports to this client,
// while enabled.
class UIRewardMessageHandler : public Engine::Behaviour {
 public:
  Engine::Ref<TextWrapper> rewardPrefab;
  Engine::Ref<Engine::Transform> messageContainer;  // the child "Messages" when unset
  float visibleDuration = 3;

  template <class V>
  void Fields(V& v) {
    v("rewardPrefab", rewardPrefab);
    v("visibleDuration", visibleDuration);
  }

  void OnNotifyRewardExp(int32_t exp);
  void OnNotifyRewardGold(int32_t gold);
  // Nothing, not even the sound, for an item id no item has.
  void OnNotifyRewardItem(int32_t dataId, int16_t amount);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(const std::string& text);
  Engine::Ref<BaseGameNetworkManager> manager_;
  Engine::Event<int32_t>::Handle expHandle_ = 0;
  Engine::Event<int32_t>::Handle goldHandle_ = 0;
  Engine::Event<int32_t, int16_t>::Handle itemHandle_ = 0;
};

// A notice line for every game message the server sends this client, while enabled: the code's
// name (its number when no code has it), on the success template with the success sound for a
// refine or repair success, else on the normal template with the failed sound.
class UIGameMessageHandler : public Engine::Behaviour {
 public:
  Engine::Ref<TextWrapper> successMessagePrefab;
  Engine::Ref<TextWrapper> newMessage;  // the line made last
  Engine::Ref<TextWrapper> messagePrefab;
  Engine::Ref<Engine::Transform> messageContainer;  // the child "Messages" when unset
  float visibleDuration = 3;

  template <class V>
  void Fields(V& v) {
    v("successMessagePrefab", successMessagePrefab);
    v("messagePrefab", messagePrefab);
    v("visibleDuration", visibleDuration);
  }

  void OnReceiveGameMessage(const GameMessageRecord& gameMessage);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<BaseGameNetworkManager> manager_;
  Engine::Event<const GameMessageRecord&>::Handle handle_ = 0;
};

}  // namespace Varkendel
