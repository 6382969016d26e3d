/*
 * Runs the chat window: it draws the shared log as rows and drives the entry field. A typed line
 * goes through ReadTypedChatLine to the network manager and is not added to the rows here; rows
 * change only when the manager's chat event reaches OnReceiveChat, which appends to the log and
 * redraws. Three flags carry the field's state between calls and frames: whether it is shown,
 * whether its caret still has to move, and whether it was just submitted.
 */
#include "screens/social/UIChatHandler.h"

#include <utility>

#include "base/utils/GenericUtils.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "net/BaseGameNetworkManager.h"
#include "screens/social/ChatLog.h"
#include "screens/social/UIChatMessage.h"
#include "ui/kit/InputFieldWrapper.h"
#include "ui/kit/UIList.h"

namespace Varkendel {

namespace {

void OnButton(Engine::GameObject& window, std::string_view name, std::function<void()> action) {
  if (Engine::GameObject* go = Engine::ChildBinding::Find(window, name))
    if (auto* button = go->GetComponent<Engine::Button>()) button->onClick.Add(std::move(action));
}

}  // namespace

void UIChatHandler::Awake() { BindParts(); }

// Fills only what is still unset, but adds button handlers on every run, so it belongs in Awake
// alone.
void UIChatHandler::BindParts() {
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(uiEnterChatField, self, "Entry");
  Engine::ChildBinding::Bind(scrollRect, self, "Lines");
  Engine::ChildBinding::Bind(uiChatMessagePrefab, self, "MessageTemplate");
  if (!uiChatMessageContainer)
    if (Engine::GameObject* container = Engine::ChildBinding::Find(self, "Lines/Container"))
      uiChatMessageContainer = &container->GetTransform();
  // The scroll view needs the rows' parent as its content; one already set is kept.
  if (Engine::ScrollRect* view = scrollRect.Get(); view && !view->content && uiChatMessageContainer)
    view->content = uiChatMessageContainer->GetGameObject().GetComponent<Engine::RectTransform>();
  // Without a configured list, the field and its Send button appear and vanish together.
  if (enterChatActiveObjects.empty())
    for (const char* name : {"Entry", "Send"})
      if (Engine::GameObject* go = Engine::ChildBinding::Find(self, name)) enterChatActiveObjects.emplace_back(go);
  // The button handlers hold a reference, not a bare pointer, so a click after the window is gone
  // does nothing.
  const Engine::Ref<UIChatHandler> me(this);
  OnButton(self, "Send", [me] {
    if (UIChatHandler* window = me.Get()) window->SendChatMessage();
  });
  OnButton(self, "Toggle", [me] {
    if (UIChatHandler* window = me.Get()) window->ToggleEnterChatField();
  });
}

void UIChatHandler::Start() {
  // The log outlives the window, so a new one starts with the lines received earlier.
  FillFromLog();
  HideEnterChatField();
  SubscribeToField();
}

void UIChatHandler::SubscribeToField() {
  InputFieldWrapper* field = uiEnterChatField.Get();
  InputFieldWrapper::ChangeEvent* changed = field ? field->OnValueChanged() : nullptr;
  if (!changed) return;
  // Dropping the previous handler first keeps a single one attached however often this runs.
  changed->Remove(valueChangeHandle_);
  valueChangeHandle_ = changed->Add([this](const std::string& text) { OnInputFieldValueChange(text); });
  if (Engine::InputField* toolkit = field->toolkitInputField.Get()) {
    toolkit->onSubmit.Remove(submitHandle_);
    submitHandle_ = toolkit->onSubmit.Add([this](const std::string&) { SubmitChatMessage(); });
  }
}

void UIChatHandler::OnEnable() {
  BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance();
  if (!manager) return;
  // Remembered so that OnDisable unsubscribes from this very manager, even if Instance() returns
  // another by then. Without a manager nothing is subscribed until the next enable.
  subscribedManager_ = manager;
  receiveHandle_ = manager->onClientReceiveChat.Add([this](const ChatMessage& line) { OnReceiveChat(line); });
}

void UIChatHandler::OnDisable() {
  // The reference is typed as a plain engine object, hence the cast; it gives null if the manager
  // is gone, and there is then nothing to remove.
  if (auto* manager = dynamic_cast<BaseGameNetworkManager*>(subscribedManager_.Get()))
    manager->onClientReceiveChat.Remove(receiveHandle_);
  subscribedManager_ = nullptr;
  receiveHandle_ = 0;
}

void UIChatHandler::Update() {
  if (movingToEnd_) {
    // Carried out in an Update after the field was shown, so text set right after showing, as a
    // click on a row does, is in place before the caret moves.
    movingToEnd_ = false;
    if (InputFieldWrapper* field = uiEnterChatField.Get()) field->MoveTextEnd(false);
  }
  // The Enter that submitted the field is still down in the frame after the submit.
  const bool submitted = std::exchange(submittedJustNow_, false);
  // The submitted flag was cleared above, before any return, so it cannot linger and swallow a
  // later key press. A focused input field elsewhere also blocks the key, since Enter belongs to
  // that field.
  if (enterChatKey == Engine::KeyCode::None || enterChatFieldVisible_ || GenericUtils::IsFocusInputField()) return;
  if (submitted) return;
  if (Engine::Input::Of(GetWorld()).GetKeyDown(enterChatKey)) ShowEnterChatField();
}

std::string UIChatHandler::EnterChatMessage() {
  InputFieldWrapper* field = uiEnterChatField.Get();
  return field ? field->Text() : std::string();
}

void UIChatHandler::SetEnterChatMessage(const std::string& text) {
  if (InputFieldWrapper* field = uiEnterChatField.Get()) field->SetText(text);
}

// Activates the objects before the field itself, which is one of them by default, then gives it
// the focus.
void UIChatHandler::ShowEnterChatField() {
  for (const Engine::Ref<Engine::GameObject>& go : enterChatActiveObjects)
    if (Engine::GameObject* object = go.Get()) object->SetActive(true);
  if (InputFieldWrapper* field = uiEnterChatField.Get()) {
    field->ActivateInputField();
    Engine::EventSystem::Of(GetWorld()).SetSelectedGameObject(&field->GetGameObject());
    movingToEnd_ = true;
  }
  enterChatFieldVisible_ = true;
}

void UIChatHandler::HideEnterChatField() {
  for (const Engine::Ref<Engine::GameObject>& go : enterChatActiveObjects)
    if (Engine::GameObject* object = go.Get()) object->SetActive(false);
  if (InputFieldWrapper* field = uiEnterChatField.Get()) {
    field->DeactivateInputField();
    Engine::EventSystem::Of(GetWorld()).SetSelectedGameObject(nullptr);
  }
  // Also set when there is no field, so Toggle and the Enter key still follow the objects' state.
  enterChatFieldVisible_ = false;
}

void UIChatHandler::ToggleEnterChatField() {
  if (enterChatFieldVisible_) HideEnterChatField();
  else ShowEnterChatField();
}

void UIChatHandler::SendChatMessage() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  BasePlayerCharacterEntity* owning = controller ? controller->OwningCharacter() : nullptr;
  // The typed text stays in the field when there is no character to speak for.
  if (!owning) return;
  const std::optional<ChatLineToSend> line = ReadTypedChatLine(EnterChatMessage(), commands);
  if (!line) return;
  // Must come before hiding: a non-empty text change while the field is hidden makes
  // OnInputFieldValueChange show it again. After "/p hello" the field holds "/p ".
  SetEnterChatMessage(line->fieldAfter);
  if (BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance())
    manager->EnterChat(line->channel, line->message, owning->CharacterName(), line->receiver);
  HideEnterChatField();
}

// A sent line has already hidden the field by the last check, so that check closes it only for a
// blank line. Text that could not be sent for lack of a character is not blank and stays open for
// another try.
void UIChatHandler::SubmitChatMessage() {
  submittedJustNow_ = true;
  SendChatMessage();
  if (enterChatFieldVisible_ && !ReadTypedChatLine(EnterChatMessage(), commands)) HideEnterChatField();
}

void UIChatHandler::OnInputFieldValueChange(const std::string& text) {
  // Text that turns up in a hidden field brings the field into view.
  if (!text.empty() && !enterChatFieldVisible_) ShowEnterChatField();
}

UIList* UIChatHandler::CacheList() {
  UIChatMessage* prefab = uiChatMessagePrefab.Get();
  return UIList::Cached(cacheList_, GetGameObject(), prefab ? &prefab->GetGameObject() : nullptr,
                        uiChatMessageContainer.Get());
}

void UIChatHandler::OnReceiveChat(const ChatMessage& chatMessage) {
  ChatLog::Append(chatMessage, chatEntrySize);
  FillFromLog();
}

// Redraws all rows from the log rather than adding one, so lines dropped from the front of the log
// disappear here as well.
void UIChatHandler::FillFromLog() {
  const Engine::Ref<UIChatHandler> me(this);
  CacheList()->Generate<ChatMessage>(ChatLog::Lines(), FilterCategory::None,
                                     [me](int32_t, const ChatMessage& line, Engine::GameObject* row) {
                                       UIChatMessage* entry = row ? row->GetComponent<UIChatMessage>() : nullptr;
                                       if (!entry) return;
                                       // The row needs its window for clicks, where it reads the
                                       // whisper command and fills the field.
                                       entry->uiChatHandler = me;
                                       entry->SetData(line);
                                       entry->Show();
                                     });
  // 0 scrolls to the newest line; an inactive window is filled without starting the routine.
  if (GetGameObject().ActiveInHierarchy()) StartCoroutine(VerticalScroll(0));
}

Engine::Routine UIChatHandler::VerticalScroll(float normalize) {
  if (!scrollRect) co_return;
  Engine::Canvas::ForceUpdateCanvases(GetWorld());
  // The new rows get a frame to settle before the position is set. The scroll view is fetched
  // again afterwards because it may have been destroyed during the wait.
  co_await Engine::WaitForNextFrame{};
  Engine::ScrollRect* view = scrollRect.Get();
  if (!view) co_return;
  // With a scrollbar the value goes through it; only without one is the view's position set
  // directly.
  if (Engine::Scrollbar* bar = view->VerticalScrollbar()) bar->SetValue(normalize);
  else view->SetVerticalNormalizedPosition(normalize);
  Engine::Canvas::ForceUpdateCanvases(GetWorld());
}

}  // namespace Varkendel
