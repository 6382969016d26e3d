#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Image;
class Text;

// A list of options with one chosen. A click opens the list; picking an option chooses it and
// closes the list. Value-changed is raised on every change, also from code.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
 public:
  struct OptionData {
    std::string text;
    std::string image;  // sprite name
    bool operator==(const OptionData&) const = default;
  };

  Ref<Text> captionText;    // shows the chosen option's text
  Ref<Image> captionImage;  // shows its picture
  Event<int32_t> onValueChanged;

  template <class V>
  void Fields(V& v) {
    v("interactable", interactable);
    v("value", value_);
  }

  const std::vector<OptionData>& Options() const { return options_; }
  // Replaces the options; the chosen index is kept (and shown again).
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();

  int32_t Value() const { return value_; }
  // Kept within the options; raises value-changed when it changes.
  void SetValue(int32_t index);
  void SetValueWithoutNotify(int32_t index);
  void RefreshShownValue();

  bool IsExpanded() const { return expanded_; }
  void Show();
  void Hide();
  // What a click on an entry of the open list does.
  void PickOption(int32_t index);

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  void OnCancel(BaseEventData& e) override;

 private:
  void Set(int32_t index, bool notify);
  std::vector<OptionData> options_;
  int32_t value_ = 0;
  bool expanded_ = false;
};

}  // namespace Engine
