#pragma once

#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIDataRecords.h"
#include "ui/kit/UISelectionEntry.h"

namespace Varkendel {

// One quest task with its progress: kills of a monster or items held, against the amount asked.
class UIQuestTask : public UISelectionEntry<UIQuestTaskData> {
 public:
  Engine::Ref<TextWrapper> uiTextTaskDescription;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextTaskDescription", uiTextTaskDescription);
  }

  const QuestTask& GetQuestTask() const { return data_.questTask; }
  int32_t Progress() const { return data_.progress; }

  void UpdateData() override;

 protected:
  // The text left unset is the child "Description".
  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};

}  // namespace Varkendel
