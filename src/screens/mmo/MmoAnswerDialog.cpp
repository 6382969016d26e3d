/*
 * Turns the answer code of a server request into a yes or no for the caller and, for a no, one
 * error dialog, so a window can put its success step behind a single Check.
 */
#include "screens/mmo/MmoAnswerDialog.h"

#include "base/text/TranslationManager.h"
#include "mmo/client/MmoAnswerCode.h"
#include "ui/kit/GlobalDialog.h"

namespace Varkendel::MMO {

namespace {

using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;
using GameAssets::Scripts::Interface::TranslationManager;

}  // namespace

void MmoAnswerDialog::ShowError(const std::string& text) {
  // With no dialog service the text is dropped, yet Check still returns false.
  if (GlobalDialog* dialog = GlobalDialog::Instance())
    dialog->ShowMessageDialog(TranslationManager::uiLabelError, text, true, false, false, false);
}

bool MmoAnswerDialog::Check(Engine::AckResponseCode code, const std::string& errorText) {
  switch (KindOfAnswer(code)) {
    case MmoAnswerKind::Success: return true;
    case MmoAnswerKind::Timeout: ShowError(TranslationManager::uiErrorConnectionTimeout); break;
    case MmoAnswerKind::Error: ShowError(errorText); break;
    case MmoAnswerKind::Failed: ShowError(TranslationManager::GetTranslation(kGenericErrorTerm)); break;
  }
  return false;
}

}  // namespace Varkendel::MMO
