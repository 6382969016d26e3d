/*
 * Shows one chat record as formatted text and turns a click on the row into the start of a
 * whisper. The row reaches the entry field only through the window reference given to it when it
 * was filled.
 */
#include "screens/social/UIChatMessage.h"

#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/social/ChatLineFormat.h"
#include "screens/social/UIChatHandler.h"
#include "ui/kit/TextWrapper.h"

namespace Varkendel {

void UIChatMessage::Awake() {
  UISelectionEntry::Awake();
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(uiTextMessage, self, "Message");
  Engine::ChildBinding::Bind(uiTextMessage, self, "");
  if (auto* button = self.GetComponent<Engine::Button>())
    button->onClick.Add([me = Engine::Ref<UIChatMessage>(this)] {
      if (UIChatMessage* line = me.Get()) line->OnClickEntry();
    });
}

void UIChatMessage::UpdateData() {
  // A row made from an inactive template gets its record before its first activation.
  Engine::ChildBinding::Bind(uiTextMessage, GetGameObject(), "Message");
  if (TextWrapper* text = uiTextMessage.Get()) text->SetText(FormatChatLine(data_));
}

void UIChatMessage::OnClickEntry() {
  UIChatHandler* window = uiChatHandler.Get();
  if (!window) return;
  // Showing first queues the caret move, which then lands behind the text set next. For sender
  // "Bob" that text is "/w Bob" by default; it counts as a whisper once a space and a message
  // follow.
  window->ShowEnterChatField();
  window->SetEnterChatMessage(window->commands.whisperCommand + " " + data_.sender);
}

}  // namespace Varkendel
