#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/kit/SelectionEvents.h"
#include "ui/kit/UISelectionEntry.h"
#include "ui/kit/UISelectionManager.h"

class Faction;

namespace Engine {
class Image;
}

namespace Varkendel {

class TextWrapper;

// One faction a new character may join: its title, description and icon (the icon's object
// hidden for a faction without one). Game-data records outlive every window. Views left unset
// come from the children "Title", "Description" and "Icon"; the row's marker is "Selected" and a
// button on the row selects it.
class UIFaction : public UISelectionEntry<const Faction*> {
 public:
  Engine::Ref<TextWrapper> uiTextTitle;
  Engine::Ref<TextWrapper> uiTextDescription;
  Engine::Ref<Engine::Image> imageIcon;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextTitle", uiTextTitle);
    v("uiTextDescription", uiTextDescription);
  }

  void UpdateData() override;

 protected:
  void Awake() override;
  void BindParts();

 private:
  bool partsBound_ = false;
};

class UIFactionEvent : public Engine::Event<UIFaction*> {};

class UIFactionSelectionManager : public UISelectionManagerT<const Faction*, UIFaction, FactionEvent, UIFactionEvent> {
};

}  // namespace Varkendel
