/*
 * Fills a list of recipes from a workbench or from the owning character's craft skills and shows
 * the selected one in a detail dialog. Show stores the crafter and target, gathers the recipes and
 * passes them to UpdateData, which builds the rows. Selecting a row fills the dialog, closing the
 * dialog deselects the row, and deselecting hides the dialog; the close listener is taken off
 * during that last step so that the two do not call each other in a loop.
 */
#include "screens/skills/UICraftItems.h"

#include "base/utils/GenericUtils.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/skills/BaseSkill.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "entities/building/WorkbenchEntity.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"

namespace Varkendel {
namespace {
// Null when there is no controller or it has no character, in which case the character's recipe
// list comes out empty.
BasePlayerCharacterEntity* Owning() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  return controller ? controller->OwningCharacter() : nullptr;
}
}  // namespace

UIList* UICraftItems::CacheItemList() {
  return UIList::Cached(cacheItemList_, GetGameObject(),
                        uiCraftItemPrefab ? &uiCraftItemPrefab->GetGameObject() : nullptr, uiCraftItemContainer.Get());
}

UICraftItemSelectionManager* UICraftItems::CacheItemSelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UICraftItemSelectionManager>(&GetGameObject());
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

void UICraftItems::ShowForWorkbench(BaseGameEntity* workbench) {
  Show(CrafterType::Workbench, workbench ? &workbench->GetGameObject() : nullptr);
}

void UICraftItems::Show(CrafterType crafterType, Engine::GameObject* targetEntity) {
  BindParts();
  // Both are stored before UpdateData runs, because its row callback and OnSelect hand them on to
  // each entry and to the dialog.
  crafterType_ = crafterType;
  targetEntity_ = targetEntity;
  if (crafterType == CrafterType::Workbench) {
    if (const auto* workbench = targetEntity ? targetEntity->GetComponent<WorkbenchEntity>() : nullptr)
      UpdateData(workbench->itemCrafts);
  } else if (crafterType == CrafterType::Character) {
    std::vector<ItemCraft> crafts;
    if (const BasePlayerCharacterEntity* owning = Owning()) {
      for (const CharacterSkillPtr& record : owning->Skills()) {
        const BaseSkill* skill = record ? record->GetSkill() : nullptr;
        // Only craft skills give a recipe; empty records and unknown skills are passed over.
        if (skill && skill->GetSkillType() == SkillType::CraftItem) crafts.push_back(skill->GetItemCraft());
      }
    }
    UpdateData(crafts);
  }
  UiPanelBase::Show();
}

void UICraftItems::UpdateData(const std::vector<ItemCraft>& itemCrafts) {
  BindParts();
  UICraftItemSelectionManager* manager = CacheItemSelectionManager();
  // The selection is kept by position, not by recipe, and has to be found before the manager is
  // cleared. With the third entry selected this becomes 2: a new list of five selects whatever
  // recipe is now third, a list of two selects nothing, and -1 matches no row.
  int32_t selectedIndex = -1;
  if (UICraftItem* selected = manager->SelectedUI()) {
    for (int32_t i = 0; i < manager->Count(); ++i)
      if (manager->Get(i) == selected) selectedIndex = i;
  }
  manager->DeselectSelectedUI();
  manager->Clear();
  CacheItemList()->Generate<ItemCraft>(
      itemCrafts, FilterCategory::None,
      [this, manager, selectedIndex](int32_t index, const ItemCraft& craft, Engine::GameObject* row) {
        UICraftItem* entry = row ? row->GetComponent<UICraftItem>() : nullptr;
        if (!entry) return;
        entry->Setup(crafterType_, targetEntity_.Get(), craft);
        entry->Show();
        // Added before it can be selected below, and in row order, so that positions in the
        // manager match the row indices the next rebuild compares with.
        manager->Add(entry);
        if (index == selectedIndex) entry->OnClickSelect();
      });
}

void UICraftItems::OnSelect(UICraftItem* entry) {
  UICraftItem* dialog = uiCraftItemDialog.Get();
  if (!dialog || !entry) return;
  // The dialog is a UICraftItem like the rows, so it is given the same manager and then set up
  // with the selected row's recipe.
  dialog->selectionManager = CacheItemSelectionManager();
  dialog->Setup(crafterType_, targetEntity_.Get(), entry->GetItemCraft());
  dialog->Show();
}

// Hiding for a deselection does not close (which would deselect again).
void UICraftItems::OnDeselect() {
  UICraftItem* dialog = uiCraftItemDialog.Get();
  if (!dialog) return;
  RemoveCloseListener();
  HideSubView(dialog);
  AddCloseListener();
}

void UICraftItems::AddCloseListener() {
  UICraftItem* dialog = uiCraftItemDialog.Get();
  // A handle of 0 means not listening. The check lets OnEnable and OnDeselect both call this
  // without registering twice.
  if (!dialog || closeHandle_ != 0) return;
  closeHandle_ = dialog->OnCloseCallback.Add([self = Engine::Ref<UICraftItems>(this)] {
    if (UICraftItems* panel = self.Get()) panel->CacheItemSelectionManager()->DeselectSelectedUI();
  });
}

void UICraftItems::RemoveCloseListener() {
  if (UICraftItem* dialog = uiCraftItemDialog.Get()) dialog->OnCloseCallback.Remove(closeHandle_);
  // Reset even without a dialog, as AddCloseListener would otherwise take the old handle for a
  // live listener.
  closeHandle_ = 0;
}

void UICraftItems::OnEnable() {
  BindParts();
  UICraftItemSelectionManager* manager = CacheItemSelectionManager();
  // OnDisable leaves these two listeners on the manager, so each enable takes off the earlier pair
  // first; otherwise one selection would run OnSelect several times.
  manager->eventOnSelected.Remove(selectHandle_);
  manager->eventOnDeselected.Remove(deselectHandle_);
  selectHandle_ = manager->eventOnSelected.Add([this](UICraftItem* entry) { OnSelect(entry); });
  deselectHandle_ = manager->eventOnDeselected.Add([this](UICraftItem*) { OnDeselect(); });
  if (UICraftItem* dialog = uiCraftItemDialog.Get(); dialog && !manager->SelectedUI()) HideSubView(dialog);
  AddCloseListener();
}

void UICraftItems::OnDisable() {
  RemoveCloseListener();
  CacheItemSelectionManager()->DeselectSelectedUI();
  Hide();
}

void UICraftItems::Awake() {
  UiPanelBase::Awake();
  BindParts();
}

void UICraftItems::BindParts() {
  if (partsBound_) return;
  // Set once for the panel's life, so the calls from Awake, OnEnable, Show and UpdateData add a
  // single listener to the close button.
  partsBound_ = true;
  NamedChildren::Bind(uiCraftItemDialog, GetGameObject(), "Dialog");
  if (Engine::GameObject* close = NamedChildren::Find(GetGameObject(), "Close"))
    if (auto* button = close->GetComponent<Engine::Button>())
      button->onClick.Add([self = Engine::Ref<UICraftItems>(this)] {
        if (UICraftItems* window = self.Get()) window->Hide();
      });
  if (!uiCraftItemContainer.Get()) {
    if (Engine::GameObject* container = NamedChildren::Find(GetGameObject(), "Container"))
      uiCraftItemContainer = &container->GetTransform();
  }
}

}  // namespace Varkendel
