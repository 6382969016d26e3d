/*
 * Shows a crafting recipe and sends the request to craft it at a workbench. `Setup` stores who
 * crafts and where before handing over the recipe, whose redraw fills the item card. The required
 * items and the gold are refreshed by that redraw and again on every frame update, as the
 * character's holdings can change while the recipe stays the same. A click on the craft button
 * reads the stored crafter, target and recipe.
 */
#include "screens/character/UICraftItem.h"

#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/items/BaseItem.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/ui/Button.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {
namespace {
BasePlayerCharacterEntity* Owning() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  return controller ? controller->OwningCharacter() : nullptr;
}
}  // namespace

void UICraftItem::Setup(CrafterType crafterType, Engine::GameObject* workbench, const ItemCraft& itemCraft) {
  crafterType_ = crafterType;
  targetEntity_ = workbench;
  SetData(itemCraft);
}

void UICraftItem::UpdateData() {
  BindParts();
  shownRequirementsOf_ = nullptr;
  if (UISelectionEntry<UICharacterItemData>* card = uiCraftingItem.Get()) {
    if (!data_.craftingItem) {
      HideSubView(card);
    } else {
      card->Show();
      // A new record each redraw: the card shows the recipe, not a stack of the character's.
      card->SetData(UICharacterItemData(CharacterItem::Create(*data_.craftingItem, 1, data_.amount),
                                        InventoryType::NonEquipItems));
    }
  }
  // Run here as well, so the requirements match a new recipe at once and not only from the next
  // frame.
  UpdateRequirements();
}

void UICraftItem::Update() {
  UISelectionEntry::Update();
  UpdateRequirements();
}

// The have-and-need counts and the gold follow the inventory every frame.
void UICraftItem::UpdateRequirements() {
  if (UISelectionEntry<ItemDictionary>* amounts = uiRequireItemAmounts.Get()) {
    if (!data_.craftingItem) {
      HideSubView(amounts);
    } else {
      amounts->Show();
      // Handed over anew on each call, even when the recipe is unchanged, since what the character
      // holds may differ.
      amounts->SetData(data_.CacheCraftRequirements());
    }
  }
  TextWrapper* gold = uiTextRequireGold.Get();
  if (!gold) return;
  if (!data_.craftingItem) {
    // Without a crafted item there is no price, so both figures read 0 in the normal format.
    gold->SetText(UiTexts::Format(TranslationManager::uiFormatRequireGold, {"0", "0"}));
    return;
  }
  const BasePlayerCharacterEntity* owning = Owning();
  const int32_t have = owning ? owning->Gold() : 0;
  // The comparison is strict: with 80 gold needed, 79 takes the not-enough format and exactly 80
  // the normal one. Without an owning character the gold counts as 0.
  const std::string& format = have < data_.requireGold ? TranslationManager::uiFormatRequireGoldNotEnough
                                                       : TranslationManager::uiFormatRequireGold;
  gold->SetText(UiTexts::Format(format, {AmountTexts::Spaced(have, 0), AmountTexts::Spaced(data_.requireGold, 0)}));
}

void UICraftItem::OnClickCraft() {
  BasePlayerCharacterEntity* owning = Owning();
  // Requests go out for workbench recipes only; for the other crafter types the click does
  // nothing.
  if (!owning || !data_.craftingItem || crafterType_ != CrafterType::Workbench) return;
  Engine::GameObject* target = targetEntity_.Get();
  if (!target) return;
  auto* entity = target->GetComponent<BaseGameEntity>();
  // The server is told the workbench by its network object id, so a target without an entity or a
  // network identity cannot be sent.
  if (!entity || !entity->Identity()) return;
  owning->CallServerCraftItemByWorkbench(entity->Identity()->ObjectId(), data_.craftingItem->DataId());
}

void UICraftItem::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UICraftItem::BindParts() {
  // The guard matters beyond saving work: the click listeners are added below, and a second run
  // would make one click select or craft twice.
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiCraftingItem, self, "CraftingItem");
  NamedChildren::Bind(uiRequireItemAmounts, self, "RequireItems");
  NamedChildren::Bind(uiTextRequireGold, self, "RequireGold");
  // As a list's row: its marker is the direct child "Selected" and the button on its own object
  // selects it.
  Engine::ChildBinding::Bind(objectSelected, self, "Selected");
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickSelect(); });
  if (Engine::GameObject* button = NamedChildren::Find(self, "Craft"))
    if (auto* craft = button->GetComponent<Engine::Button>())
      craft->onClick.Add([self = Engine::Ref<UICraftItem>(this)] {
        // The listener sits on another object's button, so it holds a reference to the entry and
        // checks it at each click.
        if (UICraftItem* entry = self.Get()) entry->OnClickCraft();
      });
}

}  // namespace Varkendel
