/*
 * Keeps the option list, the chosen index and the open state in step with the caption. Index
 * changes asked for by callers or by a pick go through Set, which clamps, refreshes the caption
 * and then optionally notifies.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t, {}});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int32_t index, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0, which also avoids
  // clamping to an upper bound of -1.
  const int32_t clamped = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int32_t>(options_.size()) - 1);
  if (clamped == value_) return;
  value_ = clamped;
  // Refreshed before the event, so listeners find the caption already showing the new choice.
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int32_t index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int32_t index) { Set(index, false); }

void Dropdown::RefreshShownValue() {
  // An index outside the options blanks both captions instead of reading past the list.
  const bool valid = value_ >= 0 && static_cast<size_t>(value_) < options_.size();
  if (Text* t = captionText.Get()) t->text = valid ? options_[static_cast<size_t>(value_)].text : std::string();
  if (Image* i = captionImage.Get()) i->sprite = valid ? options_[static_cast<size_t>(value_)].image : std::string();
}

void Dropdown::Show() {
  if (IsInteractable()) expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::PickOption(int32_t index) {
  if (!expanded_) return;
  // Listeners of the value change run while the list still counts as expanded, since Hide comes
  // after.
  SetValue(index);
  Hide();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

}  // namespace Engine
