#pragma once

#include "engine/core/Ref.h"
#include "net/messages/GameMessages.h"
#include "ui/kit/UISelectionEntry.h"

namespace Varkendel {

class TextWrapper;
class UIChatHandler;

// One line of the chat window: the channel's format with the sender and the message, the
// player's text escaped. A click on it starts a whisper to its sender in the window's field.
// `uiTextMessage` left unset is the text of the child "Message", else of the row itself.
class UIChatMessage : public UISelectionEntry<ChatMessage> {
 public:
  Engine::Ref<TextWrapper> uiTextMessage;
  Engine::Ref<UIChatHandler> uiChatHandler;  // set by the window that made the row

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextMessage", uiTextMessage);
  }

  void UpdateData() override;
  void OnClickEntry();

 protected:
  void Awake() override;
};

}  // namespace Varkendel
