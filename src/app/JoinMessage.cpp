#include "app/JoinMessage.h"

#include <exception>
#include <utility>

#include "base/text/TranslationManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "ui/kit/DisconnectDialogReason.h"

namespace GameAssets::Scripts::Data {

namespace {
const Engine::Logger kLog("Join");
// The language the game speaks until the player picks another.
constexpr const char* kLanguage = "English";
}  // namespace

JoinMessage::JoinMessage(Engine::World& world, const std::filesystem::path& translations, Show show)
    : world_(world), show_(std::move(show)) {
  world_.RegisterSingle<Varkendel::IDisconnectDialog>(this);
  // The texts in the game's language, read from its tables when nothing read them before.
  auto& texts = world_.Service<Engine::Localization>();
  if (texts.LanguageNames().empty()) {
    try {
      texts.LoadFolder(translations);
      texts.SetCurrentLanguage(kLanguage);
    } catch (const std::exception& e) {
      kLog.Warning(std::string("The translations are not read: ") + e.what());
    }
  }
  Engine::World::Scope scope(world_);
  Interface::TranslationManager::LoadLanguage();
}

JoinMessage::~JoinMessage() { world_.UnregisterSingle<Varkendel::IDisconnectDialog>(this); }

void JoinMessage::ShowDisconnectDialog(Engine::DisconnectReason reason, const std::string& extraData) {
  const std::string text = Text(reason, extraData);
  if (!text.empty() && show_) show_(Interface::TranslationManager::uiLabelDisconnected, text);
}

std::string JoinMessage::Text(Engine::DisconnectReason reason, const std::string& hostWords) {
  using Avatar::UI::Scenes::DialogReasonOf;
  using Avatar::UI::Scenes::DisconnectText;
  const auto dialogReason = DialogReasonOf(reason);
  if (!dialogReason) return {};
  std::string text = DisconnectText(*dialogReason);
  if (!hostWords.empty()) text += ": " + hostWords;
  return text;
}

}  // namespace GameAssets::Scripts::Data
