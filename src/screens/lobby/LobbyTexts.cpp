/*
 * Turns the lobby's terms into shown text, for labels, level numbers and the error dialog.
 */
#include "screens/lobby/LobbyTexts.h"

#include "ui/kit/GlobalDialog.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

std::string LobbyTexts::Translate(std::string_view term) { return UiTexts::Translate(term); }

std::string LobbyTexts::LevelText(int64_t level) {
  const std::string format = Translate(kFormatLevel);
  const std::string number = UiTexts::N0(level);
  // A translation "Level:" has no argument, so 12 gives "Level: 12"; "Lv. {0}" gives "Lv. 12".
  if (format.find("{0}") == std::string::npos) return format + " " + number;
  return UiTexts::Format(format, number);
}

void LobbyTexts::ShowError(std::string_view term) {
  using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;
  // Without a dialog instance nothing is shown.
  if (GlobalDialog* dialog = GlobalDialog::Instance())
    dialog->ShowMessageDialog(Translate(kLabelError), Translate(term), true, false, false, false);
}

}  // namespace Varkendel
