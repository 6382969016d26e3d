#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

namespace Varkendel {

// The drop-down of an RPG window, forwarding to `toolkitDropdown` (the drop-down on its own
// object unless another is set). Without one it answers neutrally: not interactable, option 0,
// no options and no event; writes do nothing. Options go in and out as copies, so a window never
// changes the drop-down through a list it read.
class DropdownWrapper : public Engine::Behaviour {
 public:
  using ChangeEvent = Engine::Event<int32_t>;

  struct OptionData {
    std::string text;
    std::string image;  // sprite name, empty for none

    OptionData() = default;
    explicit OptionData(std::string text) : text(std::move(text)) {}
    static OptionData WithImage(std::string image) {
      OptionData o;
      o.image = std::move(image);
      return o;
    }
    OptionData(std::string text, std::string image) : text(std::move(text)), image(std::move(image)) {}
    bool operator==(const OptionData&) const = default;
  };

  Engine::Ref<Engine::Dropdown> toolkitDropdown;

  bool Interactable();
  // The chosen option's index; 0 without a drop-down.
  int32_t Value();
  void SetValue(int32_t index);
  // A new list of copies of the options in order; none without a drop-down.
  virtual std::optional<std::vector<OptionData>> Options();
  // Replaces the options by copies of the given ones; none leaves the drop-down without options.
  virtual void SetOptions(const std::optional<std::vector<OptionData>>& options);
  virtual ChangeEvent* OnValueChanged();
  virtual void SetOnValueChanged(const ChangeEvent* event);

  template <class V>
  void Fields(V& v) {
    v("toolkitDropdown", toolkitDropdown);
  }

 private:
  Engine::Dropdown* Target();
};

}  // namespace Varkendel
