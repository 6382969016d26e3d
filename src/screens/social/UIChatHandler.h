#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/InputTypes.h"
#include "screens/social/ChatCommandLine.h"
#include "ui/kit/UiPanelBase.h"

namespace Engine {
class GameObject;
class ScrollRect;
class Transform;
}  // namespace Engine

namespace Varkendel {

class InputFieldWrapper;
class UIChatMessage;
class UIList;
struct ChatMessage;

// The chat window of the gameplay HUD: the shared log of the last lines as one row each, newest at
// the bottom, and the entry field in which the player types a line. The first word of the line
// picks its channel (ChatCommandLine.h); the line goes to the network manager, which sends it to
// the server, and comes back through the manager's chat event like every other line.
//
// Controls: "Send" sends the typed line, "Toggle" shows or hides the entry field, and submitting
// the field (Enter while it has the focus) sends it; Enter with the field hidden shows it.
// References left unset come from the children "Entry" (the field), "Lines" (the scroll view),
// "Lines/Container" (the rows' parent), "MessageTemplate" (one row), "Send" and "Toggle".
class UIChatHandler : public UiPanelBase {
 public:
  ChatCommands commands;
  int32_t chatEntrySize = 30;
  std::vector<Engine::Ref<Engine::GameObject>> enterChatActiveObjects;
  Engine::Ref<InputFieldWrapper> uiEnterChatField;
  Engine::Ref<UIChatMessage> uiChatMessagePrefab;
  Engine::Ref<Engine::Transform> uiChatMessageContainer;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  // The key that shows the hidden entry field; None switches it off.
  Engine::KeyCode enterChatKey = Engine::KeyCode::Return;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("globalCommand", commands.globalCommand);
    v("whisperCommand", commands.whisperCommand);
    v("partyCommand", commands.partyCommand);
    v("guildCommand", commands.guildCommand);
    v("systemCommand", commands.systemCommand);
    v("chatEntrySize", chatEntrySize);
    v("enterChatActiveObjects", enterChatActiveObjects);
    v("uiEnterChatField", uiEnterChatField);
    v("uiChatMessagePrefab", uiChatMessagePrefab);
    v("uiChatMessageContainer", uiChatMessageContainer);
    v("scrollRect", scrollRect);
    v("enterChatKey", enterChatKey);
  }

  bool EnterChatFieldVisible() const { return enterChatFieldVisible_; }
  // The entry field's text; empty without a field, and writing does nothing then.
  std::string EnterChatMessage();
  void SetEnterChatMessage(const std::string& text);

  void ShowEnterChatField();
  void HideEnterChatField();
  void ToggleEnterChatField();
  // Hands the typed line to the network manager and hides the field; nothing without an owning
  // character or for a blank line.
  void SendChatMessage();
  // The field's submit: sends the line; a blank one closes the field.
  void SubmitChatMessage();
  void OnReceiveChat(const ChatMessage& chatMessage);
  void OnInputFieldValueChange(const std::string& text);
  // Moves the vertical scrollbar to `normalize` (0 is the bottom) after the next frame's layout.
  Engine::Routine VerticalScroll(float normalize);

  UIList* CacheList();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void BindParts();
  void FillFromLog();
  void SubscribeToField();

  bool enterChatFieldVisible_ = false;
  bool movingToEnd_ = false;
  // Set when the field was submitted: its Enter must not show the field again.
  bool submittedJustNow_ = false;
  Engine::Ref<UIList> cacheList_;
  Engine::Event<const ChatMessage&>::Handle receiveHandle_ = 0;
  Engine::Ref<Engine::Object> subscribedManager_;
  Engine::Event<const std::string&>::Handle valueChangeHandle_ = 0, submitHandle_ = 0;
};

}  // namespace Varkendel
