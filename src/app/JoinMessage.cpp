/*
 * Puts the end of a connection into words for the player: the object registers itself as the
 * world's disconnect dialog, turns a reported reason into text and hands that to the callback.
 */
#include "app/JoinMessage.h"

#include <utility>

#include "base/text/TranslationManager.h"
#include "engine/core/World.h"
#include "ui/kit/DisconnectDialogReason.h"

namespace GameAssets::Scripts::Data {

JoinMessage::JoinMessage(Engine::World& world, Show show) : world_(world), show_(std::move(show)) {
  world_.RegisterSingle<Varkendel::IDisconnectDialog>(this);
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
  // The empty text makes ShowDisconnectDialog skip the callback, so a reason with no dialog stays
  // silent even when the host sent words.
  if (!dialogReason) return {};
  std::string text = DisconnectText(*dialogReason);
  if (!hostWords.empty()) text += ": " + hostWords;
  return text;
}

}  // namespace GameAssets::Scripts::Data
