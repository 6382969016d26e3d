/*
 * Looks terms up in the current world's translations, fills numbered placeholders and writes
 * durations as text. Format hands the parsing to Fill, which yields nothing on the first malformed
 * piece, so a half-filled text never reaches the caller. Without a current world, terms come back
 * unchanged and the revision is 0.
 */
#include "ui/kit/UiTexts.h"

#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/TermLookup.h"

namespace Varkendel {
namespace {

const Engine::Logger kLog("UiTexts");

// The filled format, or none when the format does not read with these arguments.
std::optional<std::string> Fill(std::string_view format, std::span<const std::string_view> args) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      return std::nullopt;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    size_t end = i + 1;
    size_t index = 0;
    // Argument numbers stay small; a long run of digits is as malformed as none.
    while (end < format.size() && end - i <= 3 && format[end] >= '0' && format[end] <= '9')
      index = index * 10 + static_cast<size_t>(format[end++] - '0');
    // The order of these tests matters: the end is compared with the size before the character
    // there is read. "{}" fails for want of a digit, "{1234}" because the scan stops after three
    // digits and finds "4" instead of "}", and "{2}" with two arguments because the last index is
    // 1.
    if (end == i + 1 || end >= format.size() || format[end] != '}' || index >= args.size()) return std::nullopt;
    out += args[index];
    // Leaves i on the closing brace; the loop's own increment steps past it.
    i = end;
  }
  return out;
}

}  // namespace

std::string UiTexts::Translate(std::string_view term) {
  Engine::World* world = Engine::World::CurrentOrNull();
  return world ? Engine::TermLookup::Of(*world).Translate(term) : std::string(term);
}

uint64_t UiTexts::TranslationsRevision() {
  Engine::World* world = Engine::World::CurrentOrNull();
  return world ? Engine::TermLookup::Of(*world).Revision() : 0;
}

std::string UiTexts::Format(std::string_view format, std::span<const std::string_view> args) {
  if (std::optional<std::string> filled = Fill(format, args)) return std::move(*filled);
  kLog.Warning("The format \"" + std::string(format) + "\" does not read with " + std::to_string(args.size()) +
               " argument(s); it is shown as it stands");
  return std::string(format);
}

std::string UiTexts::HoursMinutesSeconds(double seconds) {
  // The components of a time span: truncated toward zero, hours within a day.
  const double whole = std::isfinite(seconds) ? std::trunc(seconds) : 0.0;
  // Whole days drop out before the cast, which also keeps very large inputs within int64_t. For
  // example, 90061.9 truncates to 90061, leaves 3661 and gives 01:01:01.
  const auto total = static_cast<int64_t>(std::fmod(whole, 86400.0));
  const int64_t hours = total / 3600;
  const int64_t minutes = total / 60 % 60;
  const int64_t secs = total % 60;
  return Engine::NumberText::Padded(hours, 2) + ":" + Engine::NumberText::Padded(minutes, 2) + ":" +
         Engine::NumberText::Padded(secs, 2);
}

}  // namespace Varkendel
