/*
 * Keeps one stacked screen open at a time by hiding the current one before showing the next, with
 * the first screen standing in whenever the stack is empty.
 */
#include "ui/kit/ScreenHistory.h"

namespace Varkendel {

void ScreenHistory::ShowFirst() {
  if (Screen* first = firstUI.Get()) first->Show();
}

void ScreenHistory::Next(Screen* ui) {
  if (!ui) return;
  if (!uiStack_.empty()) {
    if (Screen* top = uiStack_.back().Get()) top->Hide();
  } else if (Screen* first = firstUI.Get()) {
    first->Hide();
  }
  uiStack_.emplace_back(ui);
  ui->Show();
}

void ScreenHistory::Back() {
  if (!uiStack_.empty()) {
    // The entry leaves the stack before its screen hides, so code run by the hide already sees the
    // shorter stack.
    Engine::Ref<Screen> top = uiStack_.back();
    uiStack_.pop_back();
    if (Screen* s = top.Get()) s->Hide();
  }
  // A screen destroyed while stacked is passed over.
  while (!uiStack_.empty() && !uiStack_.back()) uiStack_.pop_back();
  if (!uiStack_.empty()) uiStack_.back()->Show();
  else ShowFirst();
}

void ScreenHistory::ClearHistory() {
  while (!uiStack_.empty()) {
    Engine::Ref<Screen> top = uiStack_.back();
    uiStack_.pop_back();
    if (Screen* s = top.Get()) s->Hide();
  }
  ShowFirst();
}

}  // namespace Varkendel
