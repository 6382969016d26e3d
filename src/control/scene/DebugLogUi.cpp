#include "control/scene/DebugLogUi.h"

namespace Varkendel {

void DebugLogUi::HandleLog(Engine::LogLevel type, std::string_view message) {
  queue_.push_back("\n [" + std::string(Engine::Log::LevelName(type)) + "] : " + std::string(message));
  while (queue_.size() > kMaxLines) queue_.pop_front();
  myLog_.clear();
  for (const std::string& line : queue_) myLog_ += line;
  if (Engine::Text* shown = text.Get()) shown->text = myLog_;
}

}  // namespace Varkendel
